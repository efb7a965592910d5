// Generated from schema/37-log-monitoring.toml by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The revision check of each of these tables, for dbChkRevTbl.

#include "ZelDBRevisionCheck.h"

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

namespace ZelDBRevision {
int APP_Template() { return ZelDBCheckRevision<::APP_Template>(); }
int APP_TemplateColumn() { return ZelDBCheckRevision<::APP_TemplateColumn>(); }
int APP_MonitoringPolicy() { return ZelDBCheckRevision<::APP_MonitoringPolicy>(); }
int APP_MonitoringPolicyProp() { return ZelDBCheckRevision<::APP_MonitoringPolicyProp>(); }
int App_SharedEntityInfo() { return ZelDBCheckRevision<::App_SharedEntityInfo>(); }
int APP_MonitorTemplateAssoc() { return ZelDBCheckRevision<::APP_MonitorTemplateAssoc>(); }
int APP_Criteria() { return ZelDBCheckRevision<::APP_Criteria>(); }
int APP_MonitorAssocEntity() { return ZelDBCheckRevision<::APP_MonitorAssocEntity>(); }
int APP_MonitorAlertAssoc() { return ZelDBCheckRevision<::APP_MonitorAlertAssoc>(); }
int APP_LMCoreInfo() { return ZelDBCheckRevision<::APP_LMCoreInfo>(); }
int APP_LMCoreReqInfo() { return ZelDBCheckRevision<::APP_LMCoreReqInfo>(); }
int LMCurrentStatus() { return ZelDBCheckRevision<::LMCurrentStatus>(); }
int LMUploadInfo() { return ZelDBCheckRevision<::LMUploadInfo>(); }
int LMUserSearch() { return ZelDBCheckRevision<::LMUserSearch>(); }
int LMDashBoard() { return ZelDBCheckRevision<::LMDashBoard>(); }
int LMDashSearchAssoc() { return ZelDBCheckRevision<::LMDashSearchAssoc>(); }
int APP_LMAlertInfo() { return ZelDBCheckRevision<::APP_LMAlertInfo>(); }
}  // namespace ZelDBRevision
