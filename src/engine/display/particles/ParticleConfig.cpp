/*
 * Reads a PEX document into a `ParticleConfig`. `PexReader` parses the XML and indexes the root's
 * children by lower-case name, and its `number` method is the base for reading points, ranges,
 * angles and colours. The other helpers check the emitter type and the particle count and choose a
 * blend mode. Malformed XML, a missing required element or an unusable number throws, so the
 * caller never gets a half-filled definition.
 */
#include "engine/display/particles/ParticleConfig.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include <pugixml.hpp>

#include "engine/base/Error.h"
#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"

namespace pelor {
namespace {

// Raises a base lifespan of 0 to 0.01, since `ParticleSystem::emit` divides by the base to get its
// rate.
constexpr double shortestLifespan = 0.01;
/// Far beyond any sensible value, and small enough that nothing computed from it overflows.
constexpr double largestNumber = 1e9;

/// PEX names blend factors by their OpenGL numbers.
enum BlendFactor {
  Zero = 0,
  One = 1,
  SourceColor = 0x300,
  OneMinusSourceColor = 0x301,
  SourceAlpha = 0x302,
  OneMinusSourceAlpha = 0x303,
  DestinationAlpha = 0x304,
  DestinationColor = 0x306,
  OneMinusDestinationColor = 0x307,
};

// The order of the tests decides where pairs overlap: `OneMinusDestinationColor` with `One` is
// `Screen`, though the next test would call it `Add`. Pairs that match nothing, unknown numbers
// included, become `Normal`.
BlendMode nearestBlendMode(int source, int destination) {
  if (destination == OneMinusSourceColor || source == OneMinusDestinationColor) {
    return BlendMode::Screen;
  }
  if (destination == One || destination == DestinationAlpha) return BlendMode::Add;
  // With `Zero` as the other factor, both forms give the product of source and destination.
  if (source == DestinationColor || (source == Zero && destination == SourceColor)) {
    return BlendMode::Multiply;
  }
  return source == One && destination == Zero ? BlendMode::None : BlendMode::Normal;
}

/// The elements of a definition, by name in any case: editors disagree on the capitals.
class PexReader {
 public:
  explicit PexReader(std::string_view xml) {
    // `load_buffer` copies the text, so `xml` need not outlive the constructor.
    const pugi::xml_parse_result result = document_.load_buffer(xml.data(), xml.size());
    if (!result) {
      throw Error("Particle definition: {} at byte {}", result.description(), result.offset);
    }
    for (const pugi::xml_node element : document_.document_element().children()) {
      // `emplace` keeps the first of several elements whose names differ only in case or not at
      // all.
      elements_.emplace(asciiLower(element.name()), element);
    }
  }

  double number(const std::string& name, const char* attribute = "value",
                double fallback = 0) const {
    const auto element = elements_.find(asciiLower(name));
    // The fallback skips the range check below, which lets `required` pass in NaN.
    if (element == elements_.end() || !element->second.attribute(attribute)) return fallback;

    const double value = parseNumber(element->second.attribute(attribute).value());
    // Written as a negation so that NaN, which fails every such comparison, is rejected along with
    // infinities and numbers beyond the limit.
    if (!(std::abs(value) <= largestNumber)) {
      throw Error("Particle definition: \"{}\" of <{}> is no usable number", attribute, name);
    }
    return value;
  }

  double required(const std::string& name) const {
    // `number` throws on a NaN in the document, so NaN here can only mean that the element or its
    // `value` is missing.
    const double value = number(name, "value", NAN);
    if (std::isnan(value)) throw Error("Particle definition: <{}> is missing", name);
    return value;
  }

  Point point(const std::string& name) const { return {number(name, "x"), number(name, "y")}; }

  // "speed" reads <speed> and <speedVariance>. Without the second, the variance is 0 and each
  // particle gets the base itself.
  Varied varied(const std::string& name) const { return {number(name), number(name + "Variance")}; }

  Varied angle(const std::string& name) const {
    constexpr double radiansPerDegree = std::numbers::pi / 180;
    const Varied degrees = varied(name);
    return {degrees.base * radiansPerDegree, degrees.variance * radiansPerDegree};
  }

  VariedColor color(const std::string& name) const {
    const auto channel = [&](const char* attribute) {
      // A missing channel counts as 1 with no variance, so a missing colour is opaque white.
      return Varied{number(name, attribute, 1), number(name + "Variance", attribute)};
    };
    return {channel("red"), channel("green"), channel("blue"), channel("alpha")};
  }

 private:
  pugi::xml_document document_;
  // These nodes are handles into `document_`, which has to live as long as they do.
  std::map<std::string, pugi::xml_node> elements_;
};

EmitterType readEmitterType(const PexReader& pex) {
  const double type = pex.number("emitterType");
  // Compared before any rounding, so 0.5 is refused too.
  if (type != 0 && type != 1) throw Error("Particle definition: unknown emitter type {}", type);
  return type == 0 ? EmitterType::Gravity : EmitterType::Radial;
}

int readMaxParticles(const PexReader& pex) {
  const double count = pex.required("maxParticles");
  // Checked as a double, before the conversion to an integer: 16384 passes and 16385 throws.
  if (count < 0 || count > ParticleConfig::particleLimit) {
    throw Error("Particle definition: <maxParticles> is {}, not 0 to {}", count,
                ParticleConfig::particleLimit);
  }
  return toInt32(count);
}

}  // namespace

ParticleConfig ParticleConfig::fromPex(std::string_view xml) {
  const PexReader pex(xml);
  // The initializers run in this order, so of several faults the first one listed is reported. The
  // accelerations do not use `varied`, because it would look for <radialAccelerationVariance> and
  // not <radialAccelVariance>.
  return {
      .emitterType = readEmitterType(pex),
      .maxParticles = readMaxParticles(pex),
      .lifespan = {std::max(shortestLifespan, pex.required("particleLifeSpan")),
                   pex.number("particleLifespanVariance")},
      .emitterVariance = pex.point("sourcePositionVariance"),
      .angle = pex.angle("angle"),
      .startSize = pex.varied("startParticleSize"),
      .endSize = pex.varied("finishParticleSize"),
      .startRotation = pex.angle("rotationStart"),
      .endRotation = pex.angle("rotationEnd"),
      .startColor = pex.color("startColor"),
      .endColor = pex.color("finishColor"),
      .blendMode = nearestBlendMode(
          toInt32(pex.number("blendFuncSource", "value", SourceAlpha)),
          toInt32(pex.number("blendFuncDestination", "value", OneMinusSourceAlpha))),
      .speed = pex.varied("speed"),
      .gravity = pex.point("gravity"),
      .radialAcceleration = {pex.number("radialAcceleration"), pex.number("radialAccelVariance")},
      .tangentialAcceleration = {pex.number("tangentialAcceleration"),
                                 pex.number("tangentialAccelVariance")},
      .maxRadius = pex.varied("maxRadius"),
      .minRadius = pex.varied("minRadius"),
      .rotatePerSecond = pex.angle("rotatePerSecond"),
  };
}

}  // namespace pelor
