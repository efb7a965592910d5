// Generated from schema/ (subsystems 36 to 37) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// Compiler-given sizes and offsets of generated tables, for the catalogue test.

#include "support/TableProbe.h"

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

// The bindings are not standard-layout; their single base makes offsetof well defined.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// clang-format off
static const TableProbes probes{{
    ZELDB_PROBE(APP_Reports, 499, ({offsetof(APP_Reports_t, reportId), offsetof(APP_Reports_t, name), offsetof(APP_Reports_t, description), offsetof(APP_Reports_t, definition), offsetof(APP_Reports_t, version), offsetof(APP_Reports_t, deployedVersion), offsetof(APP_Reports_t, createTime), offsetof(APP_Reports_t, modifiedTime), offsetof(APP_Reports_t, userId), offsetof(APP_Reports_t, guid), offsetof(APP_Reports_t, revision), offsetof(APP_Reports_t, flags), offsetof(APP_Reports_t, engineVersion), offsetof(APP_Reports_t, referenceId), offsetof(APP_Reports_t, icon), offsetof(APP_Reports_t, source), offsetof(APP_Reports_t, userReportId), offsetof(APP_Reports_t, tileProperties), offsetof(APP_Reports_t, minRanVikVersion), offsetof(APP_Reports_t, maxRanVikVersion), offsetof(APP_Reports_t, type), offsetof(APP_Reports_t, tileType), offsetof(APP_Reports_t, CategoryId), offsetof(APP_Reports_t, customIcon)})),
    ZELDB_PROBE(APP_ReportsHistory, 500, ({offsetof(APP_ReportsHistory_t, id), offsetof(APP_ReportsHistory_t, reportId), offsetof(APP_ReportsHistory_t, definition), offsetof(APP_ReportsHistory_t, version), offsetof(APP_ReportsHistory_t, deployed), offsetof(APP_ReportsHistory_t, createTime), offsetof(APP_ReportsHistory_t, userId), offsetof(APP_ReportsHistory_t, engineVersion), offsetof(APP_ReportsHistory_t, source), offsetof(APP_ReportsHistory_t, deployTime), offsetof(APP_ReportsHistory_t, location)})),
    ZELDB_PROBE(APP_ReportViews, 510, ({offsetof(APP_ReportViews_t, viewId), offsetof(APP_ReportViews_t, uniqueName), offsetof(APP_ReportViews_t, displayName), offsetof(APP_ReportViews_t, description), offsetof(APP_ReportViews_t, reportId), offsetof(APP_ReportViews_t, pageName), offsetof(APP_ReportViews_t, userId), offsetof(APP_ReportViews_t, createTime), offsetof(APP_ReportViews_t, flags), offsetof(APP_ReportViews_t, definition), offsetof(APP_ReportViews_t, type)})),
    ZELDB_PROBE(APP_Translations, 501, ({offsetof(APP_Translations_t, entityType), offsetof(APP_Translations_t, entityId), offsetof(APP_Translations_t, locale), offsetof(APP_Translations_t, localeKey), offsetof(APP_Translations_t, localeValue), offsetof(APP_Translations_t, flags), offsetof(APP_Translations_t, id)})),
    ZELDB_PROBE(APP_ReportPreferences, 507, ({offsetof(APP_ReportPreferences_t, id), offsetof(APP_ReportPreferences_t, userId), offsetof(APP_ReportPreferences_t, reportId), offsetof(APP_ReportPreferences_t, preferences)})),
    ZELDB_PROBE(APP_ReportTags, 508, ({offsetof(APP_ReportTags_t, id), offsetof(APP_ReportTags_t, reportId), offsetof(APP_ReportTags_t, type), offsetof(APP_ReportTags_t, tag)})),
    ZELDB_PROBE(APP_ReportActivity, 509, ({offsetof(APP_ReportActivity_t, id), offsetof(APP_ReportActivity_t, userId), offsetof(APP_ReportActivity_t, reportId), offsetof(APP_ReportActivity_t, views), offsetof(APP_ReportActivity_t, lastViewedTime)})),
    ZELDB_PROBE(APP_DataSet, 502, ({offsetof(APP_DataSet_t, datasetId), offsetof(APP_DataSet_t, name), offsetof(APP_DataSet_t, description), offsetof(APP_DataSet_t, type), offsetof(APP_DataSet_t, definition), offsetof(APP_DataSet_t, version), offsetof(APP_DataSet_t, deployed), offsetof(APP_DataSet_t, offline), offsetof(APP_DataSet_t, creationTime), offsetof(APP_DataSet_t, userId), offsetof(APP_DataSet_t, guid), offsetof(APP_DataSet_t, revision), offsetof(APP_DataSet_t, flags), offsetof(APP_DataSet_t, reportId), offsetof(APP_DataSet_t, deployedVersion), offsetof(APP_DataSet_t, engineVersion), offsetof(APP_DataSet_t, queryId), offsetof(APP_DataSet_t, collectionTable), offsetof(APP_DataSet_t, nextCollectTime), offsetof(APP_DataSet_t, collectionStatus), offsetof(APP_DataSet_t, collectionEngine), offsetof(APP_DataSet_t, loadTable)})),
    ZELDB_PROBE(APP_DataSetHistory, 503, ({offsetof(APP_DataSetHistory_t, id), offsetof(APP_DataSetHistory_t, dataSetId), offsetof(APP_DataSetHistory_t, dataSetName), offsetof(APP_DataSetHistory_t, definition), offsetof(APP_DataSetHistory_t, version), offsetof(APP_DataSetHistory_t, deployed), offsetof(APP_DataSetHistory_t, creationTime), offsetof(APP_DataSetHistory_t, userId), offsetof(APP_DataSetHistory_t, engineVersion), offsetof(APP_DataSetHistory_t, offline), offsetof(APP_DataSetHistory_t, deployTime)})),
    ZELDB_PROBE(APP_DataStatements, 505, ({offsetof(APP_DataStatements_t, id), offsetof(APP_DataStatements_t, dataSetId), offsetof(APP_DataStatements_t, name), offsetof(APP_DataStatements_t, description), offsetof(APP_DataStatements_t, operation)})),
    ZELDB_PROBE(APP_DataSetCollections, 506, ({offsetof(APP_DataSetCollections_t, collectionId), offsetof(APP_DataSetCollections_t, datasetId), offsetof(APP_DataSetCollections_t, version), offsetof(APP_DataSetCollections_t, startTime), offsetof(APP_DataSetCollections_t, endTime), offsetof(APP_DataSetCollections_t, status), offsetof(APP_DataSetCollections_t, loadTable), offsetof(APP_DataSetCollections_t, userId)})),
    ZELDB_PROBE(APP_DataSource, 504, ({offsetof(APP_DataSource_t, id), offsetof(APP_DataSource_t, name), offsetof(APP_DataSource_t, host), offsetof(APP_DataSource_t, description), offsetof(APP_DataSource_t, connectionType), offsetof(APP_DataSource_t, definition), offsetof(APP_DataSource_t, version), offsetof(APP_DataSource_t, deployed), offsetof(APP_DataSource_t, offline), offsetof(APP_DataSource_t, creationTime), offsetof(APP_DataSource_t, userId), offsetof(APP_DataSource_t, guid), offsetof(APP_DataSource_t, revision), offsetof(APP_DataSource_t, flags), offsetof(APP_DataSource_t, endpoint)})),
    ZELDB_PROBE(ZelConnections, 782, ({offsetof(ZelConnections_t, connName), offsetof(ZelConnections_t, host), offsetof(ZelConnections_t, port), offsetof(ZelConnections_t, dbName), offsetof(ZelConnections_t, instance), offsetof(ZelConnections_t, dbType), offsetof(ZelConnections_t, connCredentials), offsetof(ZelConnections_t, ID), offsetof(ZelConnections_t, enabled)})),
    ZELDB_PROBE(CustomReports, 778, ({offsetof(CustomReports_t, ID), offsetof(CustomReports_t, DBConnectionName), offsetof(CustomReports_t, QueryType), offsetof(CustomReports_t, Query), offsetof(CustomReports_t, EntityLabel), offsetof(CustomReports_t, chartXCols), offsetof(CustomReports_t, chartYCols), offsetof(CustomReports_t, DBName), offsetof(CustomReports_t, ranvikId), offsetof(CustomReports_t, Options), offsetof(CustomReports_t, GUID), offsetof(CustomReports_t, Version), offsetof(CustomReports_t, flags), offsetof(CustomReports_t, xmlDefinition)})),
    ZELDB_PROBE(CustomReports_DashBoard, 780, ({offsetof(CustomReports_DashBoard_t, id), offsetof(CustomReports_DashBoard_t, Name), offsetof(CustomReports_DashBoard_t, username)}), ZELDB_PROBE_MEMBER(CustomReports_DashBoard, m_uColumnReserve_username)),
    ZELDB_PROBE(CustomReports_Widgets, 781, ({offsetof(CustomReports_Widgets_t, id), offsetof(CustomReports_Widgets_t, title), offsetof(CustomReports_Widgets_t, source), offsetof(CustomReports_Widgets_t, x), offsetof(CustomReports_Widgets_t, y), offsetof(CustomReports_Widgets_t, height), offsetof(CustomReports_Widgets_t, width), offsetof(CustomReports_Widgets_t, dashboardId), offsetof(CustomReports_Widgets_t, isDefault)})),
    ZELDB_PROBE(ZelReportSearch, 783, ({offsetof(ZelReportSearch_t, ReportID), offsetof(ZelReportSearch_t, SlrFederationID), offsetof(ZelReportSearch_t, SlrDataSourceID), offsetof(ZelReportSearch_t, SlrDataSourceName), offsetof(ZelReportSearch_t, SlrMetaData), offsetof(ZelReportSearch_t, Flags), offsetof(ZelReportSearch_t, Type), offsetof(ZelReportSearch_t, Status), offsetof(ZelReportSearch_t, CreatedTime), offsetof(ZelReportSearch_t, ModifiedTime)})),
    ZELDB_PROBE(CustomAlarmProps, 779, ({offsetof(CustomAlarmProps_t, AlarmId), offsetof(CustomAlarmProps_t, CustomReportId), offsetof(CustomAlarmProps_t, ParamName), offsetof(CustomAlarmProps_t, ParamValue), offsetof(CustomAlarmProps_t, Operator), offsetof(CustomAlarmProps_t, Status), offsetof(CustomAlarmProps_t, RanVikId), offsetof(CustomAlarmProps_t, RanVikGUID), offsetof(CustomAlarmProps_t, type), offsetof(CustomAlarmProps_t, flags), offsetof(CustomAlarmProps_t, email), offsetof(CustomAlarmProps_t, userId), offsetof(CustomAlarmProps_t, frequency), offsetof(CustomAlarmProps_t, lastRunTime), offsetof(CustomAlarmProps_t, reportName), offsetof(CustomAlarmProps_t, displayName), offsetof(CustomAlarmProps_t, extendedProps)})),
    ZELDB_PROBE(CustomAlarmTemplates, 784, ({offsetof(CustomAlarmTemplates_t, templateId), offsetof(CustomAlarmTemplates_t, templateName), offsetof(CustomAlarmTemplates_t, templateDesc), offsetof(CustomAlarmTemplates_t, queryId), offsetof(CustomAlarmTemplates_t, reportGUID), offsetof(CustomAlarmTemplates_t, alarmProps), offsetof(CustomAlarmTemplates_t, flags), offsetof(CustomAlarmTemplates_t, priority)})),
    ZELDB_PROBE(RptActivityStat, 868, ({offsetof(RptActivityStat_t, date), offsetof(RptActivityStat_t, Completed), offsetof(RptActivityStat_t, CWE), offsetof(RptActivityStat_t, CWW), offsetof(RptActivityStat_t, Killed), offsetof(RptActivityStat_t, Failed), offsetof(RptActivityStat_t, appTypeId)})),
    ZELDB_PROBE(RptClientGroupQuotaUsage, 869, ({offsetof(RptClientGroupQuotaUsage_t, clientGroupId), offsetof(RptClientGroupQuotaUsage_t, quotaUsedGB), offsetof(RptClientGroupQuotaUsage_t, globalUsedGB), offsetof(RptClientGroupQuotaUsage_t, globalLimitGB), offsetof(RptClientGroupQuotaUsage_t, updateTime), offsetof(RptClientGroupQuotaUsage_t, quotaType), offsetof(RptClientGroupQuotaUsage_t, expiryTime)})),
    ZELDB_PROBE(RptSLA, 870, ({offsetof(RptSLA_t, date), offsetof(RptSLA_t, clientId), offsetof(RptSLA_t, appId), offsetof(RptSLA_t, fullJobsOnly), offsetof(RptSLA_t, appTypeId), offsetof(RptSLA_t, status), offsetof(RptSLA_t, category), offsetof(RptSLA_t, lastSeenTime)})),
    ZELDB_PROBE(RptSLAHistory, 871, ({offsetof(RptSLAHistory_t, date), offsetof(RptSLAHistory_t, days), offsetof(RptSLAHistory_t, fullJobsOnly), offsetof(RptSLAHistory_t, nClientsMet), offsetof(RptSLAHistory_t, nClientsMissed), offsetof(RptSLAHistory_t, nClientsExcluded)})),
    ZELDB_PROBE(RptSurveyLog, 872, ({offsetof(RptSurveyLog_t, LogDate), offsetof(RptSurveyLog_t, QueryId), offsetof(RptSurveyLog_t, LogXML), offsetof(RptSurveyLog_t, MetricsType)})),
    ZELDB_PROBE(RptTileCategories, 873, ({offsetof(RptTileCategories_t, CategoryId), offsetof(RptTileCategories_t, CategoryName), offsetof(RptTileCategories_t, MessageId), offsetof(RptTileCategories_t, Description), offsetof(RptTileCategories_t, Status), offsetof(RptTileCategories_t, Flags), offsetof(RptTileCategories_t, Priority)})),
    ZELDB_PROBE(RptTiles, 874, ({offsetof(RptTiles_t, TileId), offsetof(RptTiles_t, TileName), offsetof(RptTiles_t, MessageId), offsetof(RptTiles_t, Description), offsetof(RptTiles_t, TileCategoryId), offsetof(RptTiles_t, Status), offsetof(RptTiles_t, Flags), offsetof(RptTiles_t, Revision), offsetof(RptTiles_t, GUID), offsetof(RptTiles_t, CollectionQuery), offsetof(RptTiles_t, CreatedTime), offsetof(RptTiles_t, ModifiedTime)})),
    ZELDB_PROBE(CloudMonitoringService, 877, ({offsetof(CloudMonitoringService_t, id), offsetof(CloudMonitoringService_t, name), offsetof(CloudMonitoringService_t, displayName), offsetof(CloudMonitoringService_t, description), offsetof(CloudMonitoringService_t, flags), offsetof(CloudMonitoringService_t, isEnabled), offsetof(CloudMonitoringService_t, modifiedTime), offsetof(CloudMonitoringService_t, dataCollectionFreqSecs), offsetof(CloudMonitoringService_t, uploadFrequencySecs)})),
    ZELDB_PROBE(APP_Template, 73, ({offsetof(APP_Template_t, templateId), offsetof(APP_Template_t, ranvikId), offsetof(APP_Template_t, templateName), offsetof(APP_Template_t, templateXML), offsetof(APP_Template_t, templateDescription), offsetof(APP_Template_t, created), offsetof(APP_Template_t, modified), offsetof(APP_Template_t, templateForMonitoringType), offsetof(APP_Template_t, status)})),
    ZELDB_PROBE(APP_TemplateColumn, 74, ({offsetof(APP_TemplateColumn_t, columnId), offsetof(APP_TemplateColumn_t, ranvikId), offsetof(APP_TemplateColumn_t, templateId), offsetof(APP_TemplateColumn_t, columnName)})),
    ZELDB_PROBE(APP_MonitoringPolicy, 75, ({offsetof(APP_MonitoringPolicy_t, monitorPolicyId), offsetof(APP_MonitoringPolicy_t, ranvikId), offsetof(APP_MonitoringPolicy_t, MonitorPolicyName), offsetof(APP_MonitoringPolicy_t, created), offsetof(APP_MonitoringPolicy_t, modified), offsetof(APP_MonitoringPolicy_t, description), offsetof(APP_MonitoringPolicy_t, status)})),
    ZELDB_PROBE(APP_MonitoringPolicyProp, 76, ({offsetof(APP_MonitoringPolicyProp_t, id), offsetof(APP_MonitoringPolicyProp_t, monitorPolicyId), offsetof(APP_MonitoringPolicyProp_t, ranvikId), offsetof(APP_MonitoringPolicyProp_t, attrName), offsetof(APP_MonitoringPolicyProp_t, attrType), offsetof(APP_MonitoringPolicyProp_t, attrVal), offsetof(APP_MonitoringPolicyProp_t, created), offsetof(APP_MonitoringPolicyProp_t, modified)})),
    ZELDB_PROBE(App_SharedEntityInfo, 120, ({offsetof(App_SharedEntityInfo_t, SharedEntityId), offsetof(App_SharedEntityInfo_t, SharedEntityType), offsetof(App_SharedEntityInfo_t, OriginalEntityId), offsetof(App_SharedEntityInfo_t, MonitoringPolices)})),
    ZELDB_PROBE(APP_MonitorTemplateAssoc, 77, ({offsetof(APP_MonitorTemplateAssoc_t, templateAssocId), offsetof(APP_MonitorTemplateAssoc_t, monitorPolicyId), offsetof(APP_MonitorTemplateAssoc_t, ranvikId), offsetof(APP_MonitorTemplateAssoc_t, templateId)})),
    ZELDB_PROBE(APP_Criteria, 80, ({offsetof(APP_Criteria_t, criteriaId), offsetof(APP_Criteria_t, ranvikId), offsetof(APP_Criteria_t, monitorPolicyId), offsetof(APP_Criteria_t, templateId), offsetof(APP_Criteria_t, criteriaXML), offsetof(APP_Criteria_t, severity), offsetof(APP_Criteria_t, created)})),
    ZELDB_PROBE(APP_MonitorAssocEntity, 81, ({offsetof(APP_MonitorAssocEntity_t, monitorAssocId), offsetof(APP_MonitorAssocEntity_t, monitorPolicyId), offsetof(APP_MonitorAssocEntity_t, ranvikId), offsetof(APP_MonitorAssocEntity_t, flags), offsetof(APP_MonitorAssocEntity_t, created), offsetof(APP_MonitorAssocEntity_t, clientGroupId), offsetof(APP_MonitorAssocEntity_t, clientId), offsetof(APP_MonitorAssocEntity_t, exclude)})),
    ZELDB_PROBE(APP_MonitorAlertAssoc, 82, ({offsetof(APP_MonitorAlertAssoc_t, alertAssocId), offsetof(APP_MonitorAlertAssoc_t, monitorPolicyId), offsetof(APP_MonitorAlertAssoc_t, ranvikId), offsetof(APP_MonitorAlertAssoc_t, alertId)})),
    ZELDB_PROBE(APP_LMCoreInfo, 141, ({offsetof(APP_LMCoreInfo_t, Id), offsetof(APP_LMCoreInfo_t, CoreName), offsetof(APP_LMCoreInfo_t, ClientId), offsetof(APP_LMCoreInfo_t, PolicyId), offsetof(APP_LMCoreInfo_t, RanVikId), offsetof(APP_LMCoreInfo_t, DocCount), offsetof(APP_LMCoreInfo_t, IsLoaded), offsetof(APP_LMCoreInfo_t, Factor), offsetof(APP_LMCoreInfo_t, CreatedDate)})),
    ZELDB_PROBE(APP_LMCoreReqInfo, 485, ({offsetof(APP_LMCoreReqInfo_t, RequestId), offsetof(APP_LMCoreReqInfo_t, PolicyId), offsetof(APP_LMCoreReqInfo_t, RanVikId), offsetof(APP_LMCoreReqInfo_t, UserId), offsetof(APP_LMCoreReqInfo_t, StartTime), offsetof(APP_LMCoreReqInfo_t, EndTime), offsetof(APP_LMCoreReqInfo_t, RequestedDate), offsetof(APP_LMCoreReqInfo_t, noOfDays)})),
    ZELDB_PROBE(LMCurrentStatus, 251, ({offsetof(LMCurrentStatus_t, Id), offsetof(LMCurrentStatus_t, ranvikId), offsetof(LMCurrentStatus_t, jobId), offsetof(LMCurrentStatus_t, type), offsetof(LMCurrentStatus_t, monitorPolicyId), offsetof(LMCurrentStatus_t, criteriaId), offsetof(LMCurrentStatus_t, clientId), offsetof(LMCurrentStatus_t, clientFileId), offsetof(LMCurrentStatus_t, JobStatus), offsetof(LMCurrentStatus_t, Reason), offsetof(LMCurrentStatus_t, NoOfLineMatched), offsetof(LMCurrentStatus_t, quitFlag), offsetof(LMCurrentStatus_t, created), offsetof(LMCurrentStatus_t, modified), offsetof(LMCurrentStatus_t, xmlString)})),
    ZELDB_PROBE(LMUploadInfo, 255, ({offsetof(LMUploadInfo_t, id), offsetof(LMUploadInfo_t, templateId), offsetof(LMUploadInfo_t, monitoringPolicyId), offsetof(LMUploadInfo_t, clientId), offsetof(LMUploadInfo_t, userId), offsetof(LMUploadInfo_t, requestId), offsetof(LMUploadInfo_t, destPath), offsetof(LMUploadInfo_t, fileSize), offsetof(LMUploadInfo_t, flag), offsetof(LMUploadInfo_t, created), offsetof(LMUploadInfo_t, modified), offsetof(LMUploadInfo_t, uploadTag), offsetof(LMUploadInfo_t, attempt), offsetof(LMUploadInfo_t, failureReason), offsetof(LMUploadInfo_t, parentRequestId), offsetof(LMUploadInfo_t, xmlinfo)})),
    ZELDB_PROBE(LMUserSearch, 252, ({offsetof(LMUserSearch_t, searchId), offsetof(LMUserSearch_t, searchName), offsetof(LMUserSearch_t, isPrivate), offsetof(LMUserSearch_t, creatorUserId), offsetof(LMUserSearch_t, status), offsetof(LMUserSearch_t, searchInfo), offsetof(LMUserSearch_t, created), offsetof(LMUserSearch_t, modified), offsetof(LMUserSearch_t, monitoringAppType)})),
    ZELDB_PROBE(LMDashBoard, 253, ({offsetof(LMDashBoard_t, dashBoardId), offsetof(LMDashBoard_t, dashBoardName), offsetof(LMDashBoard_t, isPrivate), offsetof(LMDashBoard_t, creatorUserId), offsetof(LMDashBoard_t, status), offsetof(LMDashBoard_t, created), offsetof(LMDashBoard_t, modified), offsetof(LMDashBoard_t, monitoringAppType), offsetof(LMDashBoard_t, dashBoardProp)})),
    ZELDB_PROBE(LMDashSearchAssoc, 254, ({offsetof(LMDashSearchAssoc_t, dashBoardId), offsetof(LMDashSearchAssoc_t, searchId)})),
    ZELDB_PROBE(APP_LMAlertInfo, 550, ({offsetof(APP_LMAlertInfo_t, Id), offsetof(APP_LMAlertInfo_t, AlertId), offsetof(APP_LMAlertInfo_t, SearchId), offsetof(APP_LMAlertInfo_t, AlertProp)})),
}};
// clang-format on
