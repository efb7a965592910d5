// Generated from schema/03-installation.toml by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

#include "Db/Tbl/APP_RanVik"
#include "Db/Tbl/APP_RanVikInfo"
#include "Db/Tbl/APP_RanVikProp"
#include "Db/Tbl/APP_GUID"
#include "Db/Tbl/APP_RegistryStaticInfo"
#include "Db/Tbl/VobCounter"
#include "Db/Tbl/VobDRFull"
#include "Db/Tbl/VobDRDiff"
#include "Db/Tbl/APP_CustomCalendar"
#include "Db/Tbl/APP_CustomCalendarMonths"
#include "Db/Tbl/VobGlobalParam"
#include "Db/Tbl/VobTunableParams"
#include "Db/Tbl/VobTunableParamProps"
#include "Db/Tbl/SchedTimeZone"
#include "Db/Tbl/SchedTimeZoneRegion"
#include "Db/Tbl/SchedTimeZoneToRegion"
#include "Db/Tbl/SchedTimeZoneDates"
#include "Db/Tbl/HXDBfragmentationInfo"
#include "Db/Tbl/HXDBIndexMaintOps"
#include "Db/Tbl/APP_AdvanceKeyInfo"
#include "Db/Tbl/APP_AdvanceSettings"
#include "Db/Tbl/APP_AdvanceSettingsEx"
#include "Db/Tbl/RKRRanVikReadiness"
#include "Db/Tbl/RKRToSubClient"
#include "Db/Tbl/RKRClientToClient"

DBPLATFORM_TABLE(APP_RanVik)
DBPLATFORM_TABLE(APP_RanVikInfo)
DBPLATFORM_TABLE(APP_RanVikProp)
DBPLATFORM_TABLE(APP_GUID)
DBPLATFORM_TABLE(APP_RegistryStaticInfo)
DBPLATFORM_TABLE(VobCounter)
DBPLATFORM_TABLE(VobDRFull)
DBPLATFORM_TABLE(VobDRDiff)
DBPLATFORM_TABLE(APP_CustomCalendar)
DBPLATFORM_TABLE(APP_CustomCalendarMonths)
DBPLATFORM_TABLE(VobGlobalParam)
DBPLATFORM_TABLE(VobTunableParams)
DBPLATFORM_TABLE(VobTunableParamProps)
DBPLATFORM_TABLE(SchedTimeZone)
DBPLATFORM_TABLE(SchedTimeZoneRegion)
DBPLATFORM_TABLE(SchedTimeZoneToRegion)
DBPLATFORM_TABLE(SchedTimeZoneDates)
DBPLATFORM_TABLE(HXDBfragmentationInfo)
DBPLATFORM_TABLE(HXDBIndexMaintOps)
DBPLATFORM_TABLE(APP_AdvanceKeyInfo)
DBPLATFORM_TABLE(APP_AdvanceSettings)
DBPLATFORM_TABLE(APP_AdvanceSettingsEx)
DBPLATFORM_TABLE(RKRRanVikReadiness)
DBPLATFORM_TABLE(RKRToSubClient)
DBPLATFORM_TABLE(RKRClientToClient)
