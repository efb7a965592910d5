// Generated from schema/ (subsystems 36 to 37) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The revision check of each of these tables, for dbChkRevTbl.

#include "ZelDBRevisionCheck.h"

#include "Db/Tbl/APP_Reports"
#include "Db/Tbl/APP_ReportsHistory"
#include "Db/Tbl/APP_ReportViews"
#include "Db/Tbl/APP_Translations"
#include "Db/Tbl/APP_ReportPreferences"
#include "Db/Tbl/APP_ReportTags"
#include "Db/Tbl/APP_ReportActivity"
#include "Db/Tbl/APP_DataSet"
#include "Db/Tbl/APP_DataSetHistory"
#include "Db/Tbl/APP_DataStatements"
#include "Db/Tbl/APP_DataSetCollections"
#include "Db/Tbl/APP_DataSource"
#include "Db/Tbl/ZelConnections"
#include "Db/Tbl/CustomReports"
#include "Db/Tbl/CustomReports_DashBoard"
#include "Db/Tbl/CustomReports_Widgets"
#include "Db/Tbl/ZelReportSearch"
#include "Db/Tbl/CustomAlarmProps"
#include "Db/Tbl/CustomAlarmTemplates"
#include "Db/Tbl/RptActivityStat"
#include "Db/Tbl/RptClientGroupQuotaUsage"
#include "Db/Tbl/RptSLA"
#include "Db/Tbl/RptSLAHistory"
#include "Db/Tbl/RptSurveyLog"
#include "Db/Tbl/RptTileCategories"
#include "Db/Tbl/RptTiles"
#include "Db/Tbl/CloudMonitoringService"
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
int APP_Reports() { return ZelDBCheckRevision<::APP_Reports>(); }
int APP_ReportsHistory() { return ZelDBCheckRevision<::APP_ReportsHistory>(); }
int APP_ReportViews() { return ZelDBCheckRevision<::APP_ReportViews>(); }
int APP_Translations() { return ZelDBCheckRevision<::APP_Translations>(); }
int APP_ReportPreferences() { return ZelDBCheckRevision<::APP_ReportPreferences>(); }
int APP_ReportTags() { return ZelDBCheckRevision<::APP_ReportTags>(); }
int APP_ReportActivity() { return ZelDBCheckRevision<::APP_ReportActivity>(); }
int APP_DataSet() { return ZelDBCheckRevision<::APP_DataSet>(); }
int APP_DataSetHistory() { return ZelDBCheckRevision<::APP_DataSetHistory>(); }
int APP_DataStatements() { return ZelDBCheckRevision<::APP_DataStatements>(); }
int APP_DataSetCollections() { return ZelDBCheckRevision<::APP_DataSetCollections>(); }
int APP_DataSource() { return ZelDBCheckRevision<::APP_DataSource>(); }
int ZelConnections() { return ZelDBCheckRevision<::ZelConnections>(); }
int CustomReports() { return ZelDBCheckRevision<::CustomReports>(); }
int CustomReports_DashBoard() { return ZelDBCheckRevision<::CustomReports_DashBoard>(); }
int CustomReports_Widgets() { return ZelDBCheckRevision<::CustomReports_Widgets>(); }
int ZelReportSearch() { return ZelDBCheckRevision<::ZelReportSearch>(); }
int CustomAlarmProps() { return ZelDBCheckRevision<::CustomAlarmProps>(); }
int CustomAlarmTemplates() { return ZelDBCheckRevision<::CustomAlarmTemplates>(); }
int RptActivityStat() { return ZelDBCheckRevision<::RptActivityStat>(); }
int RptClientGroupQuotaUsage() { return ZelDBCheckRevision<::RptClientGroupQuotaUsage>(); }
int RptSLA() { return ZelDBCheckRevision<::RptSLA>(); }
int RptSLAHistory() { return ZelDBCheckRevision<::RptSLAHistory>(); }
int RptSurveyLog() { return ZelDBCheckRevision<::RptSurveyLog>(); }
int RptTileCategories() { return ZelDBCheckRevision<::RptTileCategories>(); }
int RptTiles() { return ZelDBCheckRevision<::RptTiles>(); }
int CloudMonitoringService() { return ZelDBCheckRevision<::CloudMonitoringService>(); }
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
