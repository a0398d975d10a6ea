/*
 * Turns a `particles` statement into an Emitter whose settings form a PEX document. The table of
 * defaults does two jobs: it lists the setting names that are accepted, and the form of each
 * default tells how a value for that name is parsed. Reading starts from the full set of defaults
 * and lets the child lines replace single entries, so the document holds every element of the
 * table even if the statement sets none.
 */
#include "tools/content/animation/Emitter.h"

#include <map>

#include <fmt/format.h>

#include "tools/content/source/Words.h"

namespace pelor::content {
namespace {

/// Every element of a PEX file with its default: a number, a vector or a colour. The blend factors
/// are GL_SRC_ALPHA and GL_ONE, which add light.
const std::map<std::string, std::string> kDefaults = {
    {"emitterType", "0"},
    {"maxParticles", "50"},
    {"duration", "-1"},
    {"particleLifeSpan", "0.6"},
    {"particleLifespanVariance", "0"},
    {"sourcePosition", "0 0"},
    {"sourcePositionVariance", "0 0"},
    {"speed", "0"},
    {"speedVariance", "0"},
    {"angle", "0"},
    {"angleVariance", "0"},
    {"gravity", "0 0"},
    {"radialAcceleration", "0"},
    {"radialAccelVariance", "0"},
    {"tangentialAcceleration", "0"},
    {"tangentialAccelVariance", "0"},
    {"maxRadius", "0"},
    {"maxRadiusVariance", "0"},
    {"minRadius", "0"},
    {"minRadiusVariance", "0"},
    {"rotatePerSecond", "0"},
    {"rotatePerSecondVariance", "0"},
    {"startParticleSize", "16"},
    {"startParticleSizeVariance", "0"},
    {"finishParticleSize", "4"},
    {"FinishParticleSizeVariance", "0"},
    {"rotationStart", "0"},
    {"rotationStartVariance", "0"},
    {"rotationEnd", "0"},
    {"rotationEndVariance", "0"},
    {"startColor", "#ffffffff"},
    {"startColorVariance", "#00000000"},
    {"finishColor", "#ffffff00"},
    {"finishColorVariance", "#00000000"},
    {"blendFuncSource", "770"},
    {"blendFuncDestination", "1"},
};

// The default picks the parser: a leading '#' means a colour, two words mean x and y, and anything
// else a single number. So `gravity 0 90` gives x=0 and y=90, because its default is `0 0`. The
// name must be in the table, since at() throws std::out_of_range for any other; read() checks that
// first.
Element settingOf(const std::string& name, const std::string& value, const Location& where) {
  const std::string& example = kDefaults.at(name);
  if (example.starts_with('#')) {
    const Color color = parseColor(value, where);
    return {name,
            {{"red", formatNumber(color.red)},
             {"green", formatNumber(color.green)},
             {"blue", formatNumber(color.blue)},
             {"alpha", formatNumber(color.alpha)}}};
  }
  if (splitWords(example).size() == 2) {
    const std::vector<double> xy = parseNumbers(value, 2, where);
    return {name, {{"x", formatNumber(xy[0])}, {"y", formatNumber(xy[1])}}};
  }
  return {name, {{"value", formatNumber(parseNumber(value, where))}}};
}

}  // namespace

Emitter Emitter::read(const Statement& statement, const PictureFinder& pictures) {
  Arguments arguments(statement);
  Emitter emitter{.path = arguments.word("a path"), .where = statement.where};
  emitter.picture = &pictures.get(arguments.requiredOption("picture"), statement.where);
  arguments.finish();

  std::map<std::string, Element> settings;
  for (const auto& [name, value] : kDefaults) settings[name] = settingOf(name, value, {});
  for (const Statement& line : statement.children) {
    const std::string name = line.keyword();
    if (!kDefaults.contains(name)) throw SourceError(line.where, "unknown setting '" + name + "'");
    // A setting that is given twice keeps its last value.
    settings[name] = settingOf(name, line.rest(), line.where);
  }
  emitter.settings.name = "particleEmitterConfig";
  // The map hands the elements over sorted by name, whatever the order of the lines.
  for (const auto& [name, setting] : settings) emitter.settings.children.push_back(setting);
  return emitter;
}

}  // namespace pelor::content
