// Generated from schema/37-log-monitoring.toml by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// Compiler-given sizes and offsets of generated tables, for the catalogue test.

#include "support/TableProbe.h"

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
