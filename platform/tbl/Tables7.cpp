// Generated from schema/37-log-monitoring.toml by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

#include "Db/Tbl/APP_Template"
#include "Db/Tbl/APP_TemplateColumn"
#include "Db/Tbl/APP_MonitoringPolicy"
#include "Db/Tbl/APP_MonitoringPolicyProp"
#include "Db/Tbl/App_SharedEntityInfo"
#include "Db/Tbl/APP_MonitorTemplateAssoc"
#include "Db/Tbl/APP_Criteria"
#include "Db/Tbl/APP_MonitorAssocEntity"
#include "Db/Tbl/APP_MonitorAlertAssoc"
#include "Db/Tbl/APP_LMCoreInfo"
#include "Db/Tbl/APP_LMCoreReqInfo"
#include "Db/Tbl/LMCurrentStatus"
#include "Db/Tbl/LMUploadInfo"
#include "Db/Tbl/LMUserSearch"
#include "Db/Tbl/LMDashBoard"
#include "Db/Tbl/LMDashSearchAssoc"
#include "Db/Tbl/APP_LMAlertInfo"

DBPLATFORM_TABLE(APP_Template)
DBPLATFORM_TABLE(APP_TemplateColumn)
DBPLATFORM_TABLE(APP_MonitoringPolicy)
DBPLATFORM_TABLE(APP_MonitoringPolicyProp)
DBPLATFORM_TABLE(App_SharedEntityInfo)
DBPLATFORM_TABLE(APP_MonitorTemplateAssoc)
DBPLATFORM_TABLE(APP_Criteria)
DBPLATFORM_TABLE(APP_MonitorAssocEntity)
DBPLATFORM_TABLE(APP_MonitorAlertAssoc)
DBPLATFORM_TABLE(APP_LMCoreInfo)
DBPLATFORM_TABLE(APP_LMCoreReqInfo)
DBPLATFORM_TABLE(LMCurrentStatus)
DBPLATFORM_TABLE(LMUploadInfo)
DBPLATFORM_TABLE(LMUserSearch)
DBPLATFORM_TABLE(LMDashBoard)
DBPLATFORM_TABLE(LMDashSearchAssoc)
DBPLATFORM_TABLE(APP_LMAlertInfo)
