// The solver against an independent one written here: feet, slugs and seconds instead
// of metres, time instead of range as the integration variable, the midpoint method
// at a 10 µs step instead of Runge-Kutta, the zero by bisection. Both use the same drag
// tables and air. Then the zero itself, the step's halving and figures a handloader
// knows.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "trajectory/trajectory.h"

namespace karvello {
namespace {

struct Reference {
  double velocity, drop, drift, time;  // ft/s, in, in, s
};

class ReferenceSolver {
 public:
  explicit ReferenceSolver(const Shot& shot) : shot_(shot) {
    const double slugsPerCubicFoot = airDensity(shot.air) * 0.00194032;
    // Frontal area times form factor over mass: pi/4 in²/lb over the BC, in ft²/slug.
    k_ = 0.5 * slugsPerCubicFoot * (M_PI / 4 / 144 * 32.174049) / shot.ballisticCoefficient;
    sound_ = speedOfSound(shot.air) / 0.3048;
    const double wind = shot.windSpeed * 5280.0 / 3600, from = shot.windFrom * M_PI / 180;
    windX_ = -wind * std::cos(from);
    windZ_ = -wind * std::sin(from);
  }

  // The bullet's state where it crosses each range (yards), for a bore angle.
  std::vector<Reference> fly(double angle, const std::vector<double>& yards) const {
    State s{0, 0, -shot_.sightHeight / 12, 0, shot_.muzzleVelocity * std::cos(angle),
            shot_.muzzleVelocity * std::sin(angle), 0};
    std::vector<Reference> out;
    std::size_t next = 0;
    const double dt = 1e-5;
    while (next < yards.size()) {
      if (yards[next] * 3 <= s.x) {
        out.push_back(reference(s));
        ++next;
        continue;
      }
      const State half = step(s, rate(s), dt / 2);
      const State after = step(s, rate(half), dt);
      const double target = yards[next] * 3;
      if (after.x >= target) {
        const double f = (target - s.x) / (after.x - s.x);
        out.push_back(reference(mix(s, after, f)));
        ++next;
      }
      s = after;
    }
    return out;
  }

  double zero() const {
    double low = -0.01, high = 0.05;
    for (int i = 0; i < 60; ++i) {
      const double mid = (low + high) / 2;
      (fly(mid, {shot_.zeroRange})[0].drop > 0 ? high : low) = mid;
    }
    return (low + high) / 2;
  }

 private:
  struct State {
    double t, x, y, z, vx, vy, vz;
  };
  State rate(const State& s) const {
    const double rx = s.vx - windX_, rz = s.vz - windZ_;
    const double v = std::sqrt(rx * rx + s.vy * s.vy + rz * rz);
    const double d = k_ * standardDragCoefficient(shot_.drag, v / sound_) * v;
    return {1, s.vx, s.vy, s.vz, -d * rx, -d * s.vy - 32.174049, -d * rz};
  }
  static State step(const State& s, const State& r, double h) {
    return {s.t + h * r.t, s.x + h * r.x, s.y + h * r.y, s.z + h * r.z, s.vx + h * r.vx, s.vy + h * r.vy, s.vz + h * r.vz};
  }
  static State mix(const State& a, const State& b, double f) {
    auto m = [f](double p, double q) { return p + f * (q - p); };
    return {m(a.t, b.t), m(a.x, b.x), m(a.y, b.y), m(a.z, b.z), m(a.vx, b.vx), m(a.vy, b.vy), m(a.vz, b.vz)};
  }
  static Reference reference(const State& s) {
    return {std::sqrt(s.vx * s.vx + s.vy * s.vy + s.vz * s.vz), s.y * 12, s.z * 12, s.t};
  }

  Shot shot_;
  double k_, sound_, windX_, windZ_;
};

std::vector<double> everyHundredYards() {
  std::vector<double> yards;
  for (int range = 0; range <= 1000; range += 100) yards.push_back(range);
  return yards;
}

Shot shotOf(DragFunction drag, double bc, double velocity, double zero, AirConditions air, double wind, double from) {
  Shot shot;
  shot.drag = drag;
  shot.ballisticCoefficient = bc;
  shot.muzzleVelocity = velocity;
  shot.bulletWeight = 175;
  shot.zeroRange = zero;
  shot.air = air;
  shot.windSpeed = wind;
  shot.windFrom = from;
  return shot;
}

// G1 and G7 bullets, fast and slow (through the transonic region), several airs and
// crosswinds. The accuracy asked of a solver is 0.1% in velocity and time, 0.5% or 0.1
// inch in drop and drift; the two agree a hundred times closer, and are held to that.
TEST(Trajectory, AgreesWithAnIndependentSolver) {
  const Shot shots[] = {
      shotOf(DragFunction::G1, 0.505, 2600, 100, {}, 10, 90),
      shotOf(DragFunction::G7, 0.243, 2600, 100, {}, 10, 90),
      shotOf(DragFunction::G1, 0.300, 3100, 200, {90, 25.0, 60}, 15, 240),
      shotOf(DragFunction::G7, 0.310, 2850, 300, {0, 30.5, 20}, 7, 30),
      shotOf(DragFunction::G1, 0.250, 2200, 100, {40, 28.6, 80}, 20, 135),
  };
  for (const Shot& shot : shots) {
    const ReferenceSolver reference(shot);
    const std::vector<Reference> expected = reference.fly(reference.zero(), everyHundredYards());
    const std::vector<TrajectoryRow> rows = trajectory(shot, everyHundredYards());
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "BC " << shot.ballisticCoefficient << " at " << rows[i].range << " yd");
      EXPECT_NEAR(rows[i].velocity, expected[i].velocity, 0.00001 * expected[i].velocity);
      EXPECT_NEAR(rows[i].time, expected[i].time, 0.00001 * expected[i].time + 1e-9);
      EXPECT_NEAR(rows[i].drop, expected[i].drop, 0.005);
      EXPECT_NEAR(rows[i].drift, expected[i].drift, 0.005);
    }
  }
}

TEST(Trajectory, ZeroPutsTheBulletOnTheLineAndTheMuzzleBelowIt) {
  struct Case {
    double zero, sight;
    DragFunction drag;
  };
  for (const Case& c : {Case{100, 1.5, DragFunction::G1}, Case{200, 2.1, DragFunction::G7},
                        Case{300, 0.9, DragFunction::G1}, Case{25, 1.5, DragFunction::G7}}) {
    Shot shot = shotOf(c.drag, 0.4, 2700, c.zero, {}, 0, 90);
    shot.sightHeight = c.sight;
    const std::vector<TrajectoryRow> rows = trajectory(shot, {0, c.zero});
    EXPECT_DOUBLE_EQ(rows[0].drop, -c.sight) << c.zero;
    EXPECT_NEAR(rows[1].drop, 0, 0.01) << c.zero;
    EXPECT_NEAR(rows[1].dropMoa, 0, 0.01) << c.zero;
    EXPECT_TRUE(std::isnan(rows[0].dropMoa) && std::isnan(rows[0].driftMrad));
  }
}

// Every figure moves by far less than half its last printed digit when the step halves
// (drop and drift printed to 0.1 in, MOA 0.1, mrad 0.01, time 0.001 s, Mach 0.01).
TEST(Trajectory, HalvingTheStepChangesNoPrintedDigit) {
  for (const Shot& shot : {shotOf(DragFunction::G1, 0.505, 2600, 100, {}, 10, 90),
                           shotOf(DragFunction::G7, 0.2, 3200, 200, {100, 24, 90}, 25, 270)}) {
    const std::vector<TrajectoryRow> coarse = trajectory(shot, everyHundredYards());
    const std::vector<TrajectoryRow> fine = trajectory(shot, everyHundredYards(), kIntegrationStep / 2);
    for (std::size_t i = 0; i < coarse.size(); ++i) {
      SCOPED_TRACE(coarse[i].range);
      EXPECT_NEAR(coarse[i].velocity, fine[i].velocity, 0.005);
      EXPECT_NEAR(coarse[i].energy, fine[i].energy, 0.005);
      EXPECT_NEAR(coarse[i].drop, fine[i].drop, 0.0005);
      EXPECT_NEAR(coarse[i].drift, fine[i].drift, 0.0005);
      EXPECT_NEAR(coarse[i].time, fine[i].time, 0.000005);
      EXPECT_NEAR(coarse[i].mach, fine[i].mach, 0.00005);
      if (i > 0) {
        EXPECT_NEAR(coarse[i].dropMrad, fine[i].dropMrad, 0.00005);
      }
    }
  }
}

// The .308 Winchester 175 gr match bullet (G1 .505) at 2600 ft/s, 100 yd zero, sea level:
// about 39 MOA of come-up and just under 10 MOA of drift in a 10 mph crosswind at
// 1000 yd, 1.7 s of flight, transonic past 900 yd; 2626 ft-lb at the muzzle.
TEST(Trajectory, TheFiguresAHandloaderKnows) {
  const std::vector<TrajectoryRow> rows = trajectory(shotOf(DragFunction::G1, 0.505, 2600, 100, {}, 10, 90),
                                                     everyHundredYards());
  EXPECT_NEAR(rows[0].energy, 2626, 1);
  EXPECT_NEAR(rows[0].mach, 2600 * 0.3048 / 340.29, 0.001);
  EXPECT_GT(rows[10].drop, -430);
  EXPECT_LT(rows[10].drop, -390);
  EXPECT_NEAR(rows[10].dropMoa, 39, 1.5);
  EXPECT_NEAR(rows[10].driftMoa, -9.6, 0.6);
  EXPECT_NEAR(rows[10].time, 1.72, 0.04);
  EXPECT_GT(rows[8].mach, kTransonicMach);
  EXPECT_LT(rows[9].mach, kTransonicMach);
}

// A crosswind from 3 o'clock drifts the bullet left as far as one from 9 drifts it
// right; a head wind drifts it not at all and slows it over the ground.
TEST(Trajectory, WindFromTheClock) {
  const auto at1000 = [](double wind, double from) {
    return trajectory(shotOf(DragFunction::G7, 0.3, 2800, 100, {}, wind, from), {1000}).back();
  };
  const TrajectoryRow right = at1000(10, 90), left = at1000(10, 270), ahead = at1000(10, 0), calm = at1000(0, 0);
  EXPECT_LT(right.drift, -50);
  EXPECT_NEAR(left.drift, -right.drift, 1e-6);
  EXPECT_NEAR(ahead.drift, 0, 1e-9);
  EXPECT_LT(ahead.velocity, calm.velocity);
  EXPECT_NEAR(at1000(10, 60).drift, right.drift * std::sin(M_PI / 3), 0.03 * std::fabs(right.drift));
}

TEST(Trajectory, ShotsItCannotFollowNameTheFigure) {
  try {
    trajectory(shotOf(DragFunction::G1, 0.1, 900, 2000, {}, 0, 90), {0, 100});
    FAIL() << "a zero beyond reach";
  } catch (const TrajectoryFailure& failure) {
    EXPECT_STREQ(failure.what(), "the zero at 2000 yd is beyond the bullet's flat-fire reach");
  }
  EXPECT_THROW(trajectory(shotOf(DragFunction::G1, 0.1, 900, 100, {}, 0, 90), {0, 5000}), TrajectoryFailure);
}

}  // namespace
}  // namespace karvello
