/*
 * Plays particle systems built from small XML definitions and checks particle counts, completion
 * and the pixels where a particle should be. pex() supplies a shared base of ten particles living
 * one second, to which each case adds its settings; play() puts the system on the stage at (50,
 * 50) and hands it to the juggler, so advancing the stage moves it.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/display/particles/ParticleSystem.h"
#include "tests/support/display/TestStage.h"

namespace pelor {
namespace {

std::string pex(std::string_view settings) {
  return fmt::format(R"(<config><maxParticles value="10"/><particleLifeSpan value="1"/>
      <startParticleSize value="6"/><finishParticleSize value="6"/>{}</config>)",
                     settings);
}

class Particles : public testing::Test {
 protected:
  Ref<ParticleSystem> play(std::string_view settings, double seconds) {
    auto system = stage->add<ParticleSystem>(ParticleConfig::fromPex(pex(settings)),
                                             test::solidTexture(4, 4, kWhite));
    system->setEmitter({50, 50});
    system->start(seconds);
    juggler().add(system);
    return system;
  }

  test::TestStage stage{100, 100};
};

TEST_F(Particles, FlyUnderGravityAndCompleteOnceTheLastHasDied) {
  const auto system = play(R"(<speed value="40"/><gravity x="0" y="80"/>)", 0.15);
  int completions = 0;
  system->on(Event::Complete, system, [&] { ++completions; });

  // The one particle was born at 0.1 seconds and is now 0.5 old. It has flown 40 * 0.5 = 20 to the
  // right and fallen 80 * 0.25 / 2 = 10, to (70, 60).
  stage.advance(0.6);
  EXPECT_EQ(system->particleCount(), 1U);
  EXPECT_THAT(stage.pixelAt(70, 60), test::isColor(kWhite));
  EXPECT_EQ(completions, 0);
  // Emission ended long before; completion waits for this particle to die at 1.1 seconds.
  stage.advance(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(Particles, OfARadialEmitterCloseInOnIt) {
  play(R"(<emitterType value="1"/><maxRadius value="40"/><angle value="180"/>)", 0.15);
  // Half its life has shrunk the radius from 40 to 20, and the angle of 180 places it to the right
  // of the emitter, at 50 + 20.
  stage.advance(0.6);
  EXPECT_THAT(stage.pixelAt(70, 50), test::isColor(kWhite));
}

TEST_F(Particles, NeverExceedTheirCountEvenInOneLongStep) {
  const auto system = play("", 1e9);
  // A million seconds in one step would bring ten million births at ten a second, yet no more than
  // ten may be alive.
  system->advanceTime(1e6);
  EXPECT_THAT(system->particleCount(), testing::AllOf(testing::Gt(0U), testing::Le(10U)));
}

TEST(ParticleConfig, RefusesBrokenDefinitions) {
  // Covers an unclosed element, missing settings, a speed that is no number, an unknown emitter
  // type and a count that is far too large.
  for (const std::string& bad :
       {std::string("<config>"), std::string("<config/>"), pex(R"(<speed value="fast"/>)"),
        pex(R"(<emitterType value="7"/>)"),
        std::string(R"(<c><maxParticles value="2e9"/><particleLifeSpan value="1"/></c>)")}) {
    EXPECT_THROW(ParticleConfig::fromPex(bad), Error) << bad;
  }
}

}  // namespace
}  // namespace pelor
