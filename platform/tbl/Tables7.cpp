// Generated from schema/ (subsystems 36 to 37) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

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

DBPLATFORM_TABLE(APP_Reports)
DBPLATFORM_TABLE(APP_ReportsHistory)
DBPLATFORM_TABLE(APP_ReportViews)
DBPLATFORM_TABLE(APP_Translations)
DBPLATFORM_TABLE(APP_ReportPreferences)
DBPLATFORM_TABLE(APP_ReportTags)
DBPLATFORM_TABLE(APP_ReportActivity)
DBPLATFORM_TABLE(APP_DataSet)
DBPLATFORM_TABLE(APP_DataSetHistory)
DBPLATFORM_TABLE(APP_DataStatements)
DBPLATFORM_TABLE(APP_DataSetCollections)
DBPLATFORM_TABLE(APP_DataSource)
DBPLATFORM_TABLE(ZelConnections)
DBPLATFORM_TABLE(CustomReports)
DBPLATFORM_TABLE(CustomReports_DashBoard)
DBPLATFORM_TABLE(CustomReports_Widgets)
DBPLATFORM_TABLE(ZelReportSearch)
DBPLATFORM_TABLE(CustomAlarmProps)
DBPLATFORM_TABLE(CustomAlarmTemplates)
DBPLATFORM_TABLE(RptActivityStat)
DBPLATFORM_TABLE(RptClientGroupQuotaUsage)
DBPLATFORM_TABLE(RptSLA)
DBPLATFORM_TABLE(RptSLAHistory)
DBPLATFORM_TABLE(RptSurveyLog)
DBPLATFORM_TABLE(RptTileCategories)
DBPLATFORM_TABLE(RptTiles)
DBPLATFORM_TABLE(CloudMonitoringService)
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
