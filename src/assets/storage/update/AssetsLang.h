#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The texts of the update, which runs before the language sheet exists. They are built in for the
/// channels "fr" (the default), "de", "en" and "ru".
namespace pelor::AssetsLang {

const std::string& channelId();
/// An unknown channel leaves the texts as they are.
void setChannelId(std::string channel);

/// Replaces each "{0}" by the first argument, and so on. Other placeholders stay.
std::string Substitute(std::string text, const std::vector<std::string>& arguments);
std::string Substitute(std::string text, int count);

/// The base address of the update portal: the CMake setting `PELOR_UPDATE_PORTAL`.
std::string AppstoreUpdateLink();

// The update check and the resource update. "{0}" counts the failures.
std::string CheckVersion();
std::string ReadVersionInfo();
std::string Error();
std::string UpdateError();
std::string Error1();
std::string DownFill();

// The update of the application package.
std::string StartDownFill();
std::string StatisticsFill();
std::string OptimizationFill();
std::string Optimizationing();
std::string EnoughSpace();
std::string Error2();
std::string DownFillError();
std::string DownComplete();
std::string Installation();
std::string DownNewVersion();
std::string NewVersion();

// The store-update button, when no browser could open the store page.
std::string BrowserNotOpened();

}  // namespace pelor::AssetsLang
