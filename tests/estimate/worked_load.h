// The worked load the load tests share: a .308 cartridge with a 165 grain boattail
// bullet, as typed on the entry form and as stored in the LoadSheet.
#pragma once

#include <string>

#include "estimate/load_sheet.h"

namespace karvello::testing {

// The twelve entries in form order, each ended by Enter.
inline const std::string kWorkedLoadKeys =
    "308 Winchester\r2.015\r56\r1.2\r.17\r.21\r.308\r165\r2.8\r24\r52000\rCCI 200\r";

// A fresh LoadSheet holding the entries of the worked load.
inline LoadSheet workedLoadEntries() {
  LoadSheet sheet;
  sheet.cartridgeName = "308 Winchester";
  sheet.caseLength = 2.015f;
  sheet.caseCapacity = 56;
  sheet.bulletLength = 1.2f;
  sheet.boattailLength = 0.17f;
  sheet.boattailDiameter = 0.21f;
  sheet.bulletDiameter = 0.308f;
  sheet.bulletWeight = 165;
  sheet.overallLength = 2.8f;
  sheet.barrelLength = 24;
  sheet.saamiPressure = 52000;
  sheet.primer = "CCI 200";
  return sheet;
}

}  // namespace karvello::testing
