// The air a shot flies through: temperature, station pressure and humidity, its
// density and its speed of sound, and the ICAO standard atmosphere that fills in what
// the shooter did not read.
#pragma once

namespace karvello {

struct AirConditions {
  double temperature = 59;  // °F
  double pressure = 29.92;  // inHg, station pressure: as read at the firing point
  double humidity = 0;      // relative, percent
};

// The ICAO standard atmosphere at `altitude` feet above sea level (troposphere, up to
// 36,089 ft), dry: 59 °F and 29.92 inHg at sea level.
AirConditions standardAtmosphere(double altitude);

// Dry air and water vapour together, kg/m³; the standard sea level gives about 1.225.
double airDensity(const AirConditions& air);

// From the temperature alone, m/s; 59 °F gives 340.3.
double speedOfSound(const AirConditions& air);

// The density a ballistic coefficient refers to: ICAO sea level.
inline constexpr double kStandardAirDensity = 1.225;  // kg/m³

}  // namespace karvello
