/*
 * Holds one table of texts for each built-in language and hands out strings from the table in use.
 * setChannelId chooses the table, and the getters further down read it through one shared pointer
 * at the moment of the call. Texts with a placeholder come back unfilled, and the caller passes
 * them through Substitute. The channel and the pointer are shared by the whole program, so a
 * change affects each later caller.
 */
#include "assets/storage/update/AssetsLang.h"

#include "engine/base/Strings.h"

namespace pelor::AssetsLang {
namespace {

// One language. The tables name their members, which C++ requires to be in the order of
// declaration. A member left out of a table would be null, and its getter must not build a string
// from null, so a new text has to be added to all four tables.
struct Texts {
  const char* checkVersion;
  const char* readVersionInfo;
  // This text, updateError and downFillError hold "{0}" in each language. A translation without it
  // would show no count.
  const char* error;
  const char* updateError;
  // Has no placeholder and is shown as it stands.
  const char* error1;
  const char* downFill;
  const char* startDownFill;
  // Shown while AppUpdater lists the pool files of the install folder.
  const char* statisticsFill;
  // The number of files is appended directly, so the text ends with its own colon. The same goes
  // for optimizationing, which is followed by a file name.
  const char* optimizationFill;
  const char* optimizationing;
  const char* enoughSpace;
  // Reported when a single pool file could not be copied. The copying then goes on with the next
  // file.
  const char* error2;
  const char* downFillError;
  // The label of the progress bar once package and signature are there. installation is the line
  // of text set together with it.
  const char* downComplete;
  const char* installation;
  const char* downNewVersion;
  // Goes in front of the bytes loaded and the total, as in "New version:10/200", so it ends with a
  // colon too.
  const char* newVersion;
  const char* browserNotOpened;
};

// The table in use until setChannelId picks another. Neighbouring literals are joined without a
// gap, so a piece that breaks between words must keep its space at the end.
constexpr Texts AssetsLangFr{
    .checkVersion = "Vérifier la nouvelle version",
    .readVersionInfo = "Analyser la nouvelle version.",
    .error =
        "Déconnecté du serveur. Vérifiez votre connection réseau. Tentatives de connection: {0} "
        "fois.",
    .updateError =
        "Échec de la mise à jour. Vérifiez votre connection réseau. Tentatives de connection: {0} "
        "fois.",
    .error1 = "Téléchargement impossible. Vérifiez votre connection réseau et redémarrez le jeu.",
    .downFill = "Téléchargement en cours",
    .startDownFill = "Préparer le téléchargement",
    .statisticsFill = "Récuperer les fichiers mis à jour",
    .optimizationFill = "Fichiers mis à jour:",
    .optimizationing = "Amélioration en cours:",
    .enoughSpace = "Mémoire insuffisante. Echec de la mise à jour!",
    .error2 = "Erreur fichiers. Ignorer.",
    .downFillError = "Échec du téléchargement. Tentatives: {0} fois",
    .downComplete = "Téléchargement terminé",
    .installation = "Téléchargement terminé. Préparer l'installation",
    .downNewVersion = "Téléchargement en cours",
    .newVersion = "Paquet de la nouvelle version:",
    .browserNotOpened = "Aucun navigateur web n'a pu ouvrir cette page.",
};

// error and updateError are the same sentence here, yet both must be given, since each has its own
// getter.
constexpr Texts AssetsLangDe{
    .checkVersion = "Die letzte Version überprüfen",
    .readVersionInfo = "Lädt",
    .error = "Vom Server getrennt, prüfe bitte das Netzwerk und versuche es  schon {0} Mal.",
    .updateError = "Vom Server getrennt, prüfe bitte das Netzwerk und versuche es  schon {0} Mal.",
    .error1 =
        "Ressourcenliste werden nicht untergeladen. Prüfen Sie bitte das Netzwerk nach dem "
        "Neustart.",
    .downFill = "Lädt Ressourcenliste unter",
    .startDownFill = "Die neue Version lädt herunter.",
    .statisticsFill = "Die Anzahl der zu optimierenden Dateien wird gezählt",
    .optimizationFill = "Die Anzahl der zu optimierenden Dokumenten:",
    .optimizationing = "Die Dokumente optimieren:",
    .enoughSpace = "Mangel an Stauraum, die Aktualisierung schlug fehl!",
    .error2 = "Fehler beim Datenkopieren. Diesen kann man ignorieren.",
    .downFillError = "Herunterladen schug fehl, versuchen Sie schon {0} Mal.",
    .downComplete = "Das neue Programmupdate lud herunter.",
    .installation = "Neue Version wird installiert.",
    .downNewVersion = "Neue Version herunterladen",
    .newVersion = "Neue Version:",
    .browserNotOpened = "Kein Webbrowser konnte diese Seite öffnen.",
};

// Like the other tables, it holds characters outside ASCII, so the file's encoding must be the one
// the compiler expects.
constexpr Texts AssetsLangEn{
    .checkVersion = "Checking the latest version",
    .readVersionInfo = "Loading version information",
    .error = "Internet connect failed，please check your internet state,reconnecting {0}time",
    .updateError = "Update failed. Please check the internet. Reconnecting {0}time ",
    .error1 = "Can not download resources, quit update, please check the internet and restart.",
    .downFill = "Loading Resources",
    .startDownFill = "Get ready to download the new version",
    .statisticsFill = "Counting the amount of files waiting for optimization",
    .optimizationFill = "Files waiting for optimization:",
    .optimizationing = "Optimizing:",
    .enoughSpace = "Insufficient of storage space，update failed!",
    .error2 = "Error copyfile:non-fatal error, ignore.",
    .downFillError = "Error loading, Retry {0}time",
    .downComplete = "New version downloaded",
    .installation = "New version downloaded, ready to install",
    .downNewVersion = "New version program loading",
    .newVersion = "New version update package:",
    .browserNotOpened = "No web browser could be opened for this page.",
};

// The placeholder may stand anywhere in a sentence, even at the start of a joined piece as in
// updateError, since Substitute sees only the joined text.
constexpr Texts AssetsLangRu{
    .checkVersion = "Проверка...",
    .readVersionInfo = "Проверяем версию.",
    .error =
        "Нет связи с сервером. Пожалуйста проверьте ваше подключение. Мы пытались подключиться {0} "
        "раз.",
    .updateError =
        "Не получилось обновить. Пожалуйста проверьте ваше подключение. Мы пытались подключиться "
        "{0} раз.",
    .error1 =
        "Файлы невозможно загрузить. Загрузка прерывается. Пожалуйста проверьте ваше подключение и "
        "начните сначала.",
    .downFill = "Идет загрузка файлов, подождите...",
    .startDownFill = "Готовимся к загрузке новой программы.",
    .statisticsFill = "Готовимся к оптимизации ресурсов.",
    .optimizationFill = "Количество ресурсов для оптимизации:",
    .optimizationing = "Оптимизируем:",
    .enoughSpace = "Мало свободной памяти на устройстве. Не удалось обновить. ",
    .error2 = "Ошибка при копировании файла или папки: Ошибка не критическая игнорируем...",
    .downFillError = "Ошибка при загрузке. Мы пытались подключиться {0} раз.",
    .downComplete = "Скачался пакет обновлений.",
    .installation = "Обновление загружено. Начинаем установку.",
    .downNewVersion = "Скачиваем новое обновление.",
    .newVersion = "Пакет обновлений для новой версии:",
    .browserNotOpened = "Не удалось открыть эту страницу: браузер не найден.",
};

// Must name the language that `texts` starts with, as nothing else brings the two together before
// the first setChannelId.
std::string currentChannel = "fr";
// Points at one of the constant tables above, which live as long as the program, so it is never
// null or dangling.
const Texts* texts = &AssetsLangFr;

}  // namespace

// The reference is to the shared variable itself. A caller that needs the old value after a change
// must copy it.
const std::string& channelId() {
  return currentChannel;
}

void setChannelId(std::string channel) {
  // With "de" set, a change to "xx" keeps the German texts, but channelId then returns "xx".
  if (channel == "fr") texts = &AssetsLangFr;
  if (channel == "de") texts = &AssetsLangDe;
  if (channel == "en") texts = &AssetsLangEn;
  if (channel == "ru") texts = &AssetsLangRu;
  // Comes last, because the comparisons above still need the value that is moved away here.
  currentChannel = std::move(channel);
}

std::string Substitute(std::string text, const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // Each round works on the result of the one before. With the arguments "{1}" and "x", the text
    // "{0}" becomes "{1}" and then "x".
    text = replaceAll(text, "{" + std::to_string(i) + "}", arguments[i]);
  }
  return text;
}

std::string Substitute(std::string text, int count) {
  // Makes a list of one, so only "{0}" is filled: "Tentatives: {0} fois" with 3 becomes
  // "Tentatives: 3 fois".
  return Substitute(std::move(text), std::vector{std::to_string(count)});
}

// clang-format off
std::string AppstoreUpdateLink() { return PELOR_UPDATE_PORTAL; }
// Each getter returns a fresh copy, so a text already taken does not change with the channel.
std::string CheckVersion() { return texts->checkVersion; }
std::string ReadVersionInfo() { return texts->readVersionInfo; }
// Within this namespace the name means this function and hides the exception class pelor::Error.
std::string Error() { return texts->error; }
std::string UpdateError() { return texts->updateError; }
std::string Error1() { return texts->error1; }
std::string DownFill() { return texts->downFill; }
std::string StartDownFill() { return texts->startDownFill; }
std::string StatisticsFill() { return texts->statisticsFill; }
std::string OptimizationFill() { return texts->optimizationFill; }
std::string Optimizationing() { return texts->optimizationing; }
std::string EnoughSpace() { return texts->enoughSpace; }
std::string Error2() { return texts->error2; }
std::string DownFillError() { return texts->downFillError; }
std::string DownComplete() { return texts->downComplete; }
std::string Installation() { return texts->installation; }
std::string DownNewVersion() { return texts->downNewVersion; }
std::string NewVersion() { return texts->newVersion; }
std::string BrowserNotOpened() { return texts->browserNotOpened; }
// clang-format on

}  // namespace pelor::AssetsLang
