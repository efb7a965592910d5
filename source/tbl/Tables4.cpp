// Generated from schema/ (subsystems 16 to 19) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The revision check of each of these tables, for dbChkRevTbl.

#include "ZelDBRevisionCheck.h"

#include "Db/Tbl/TM_Task"
#include "Db/Tbl/TM_SubTask"
#include "Db/Tbl/TM_TaskHistory"
#include "Db/Tbl/TM_SubTaskHistory"
#include "Db/Tbl/TM_StaticTaskOption"
#include "Db/Tbl/TM_SubTaskOptions"
#include "Db/Tbl/TM_SubTaskXMLOptions"
#include "Db/Tbl/TM_AssocFilter"
#include "Db/Tbl/TM_AssocEntity"
#include "Db/Tbl/TM_AssocEntityCache"
#include "Db/Tbl/TM_AssocWorkFlowEntity"
#include "Db/Tbl/TM_Pattern"
#include "Db/Tbl/TM_PatternAssoc"
#include "Db/Tbl/TM_RepeatPattern"
#include "Db/Tbl/TM_RunTime"
#include "Db/Tbl/TM_RunTimeAssoc"
#include "Db/Tbl/TM_SkipRunTime"
#include "Db/Tbl/TM_Holiday"
#include "Db/Tbl/TM_JobRequest"
#include "Db/Tbl/TM_Jobs"
#include "Db/Tbl/TM_CreateTaskRequest"
#include "Db/Tbl/TM_JobSyntheticRequest"
#include "Db/Tbl/TM_JobXMLOptions"
#include "Db/Tbl/TM_JobOptions"
#include "Db/Tbl/RuxCMDMonikers"
#include "Db/Tbl/WF_SchemaLocation"
#include "Db/Tbl/WF_Schema"
#include "Db/Tbl/WF_Utility"
#include "Db/Tbl/WF_Activity"
#include "Db/Tbl/WF_ActivitySet"
#include "Db/Tbl/WF_ActivityGroup"
#include "Db/Tbl/WF_Definition"
#include "Db/Tbl/WF_DefinitionHistory"
#include "Db/Tbl/WF_Deploy"
#include "Db/Tbl/WF_Lock"
#include "Db/Tbl/WF_Interaction"
#include "Db/Tbl/WF_InteractionUsers"
#include "Db/Tbl/evMsg"
#include "Db/Tbl/evParam"
#include "Db/Tbl/evMsgTmp"
#include "Db/Tbl/evParamTmp"
#include "Db/Tbl/evParamTmp1"
#include "Db/Tbl/evLocales"
#include "Db/Tbl/EvLocaleMsgs"
#include "Db/Tbl/EvLocaleMsgArgInfo"
#include "Db/Tbl/EvMsgCache"
#include "Db/Tbl/evFilterName"
#include "Db/Tbl/evFilterContent"
#include "Db/Tbl/EvMsgsToIgnoreDefault"
#include "Db/Tbl/EvMsgsToIgnoreCustom"
#include "Db/Tbl/EvCancelledOps"
#include "Db/Tbl/ZelEvents_Response"
#include "Db/Tbl/EvGuiAuditTrailInfo"
#include "Db/Tbl/EvGuiAuditTrailParams"
#include "Db/Tbl/EvGuiAuditOperation"
#include "Db/Tbl/EvGuiAuditParameter"
#include "Db/Tbl/EvGuiAuditLevel"
#include "Db/Tbl/EvGuiAuditMessage"
#include "Db/Tbl/ANalert"
#include "Db/Tbl/ANaction"
#include "Db/Tbl/ANalertaction"
#include "Db/Tbl/ANexceptions"
#include "Db/Tbl/ANextMsg"
#include "Db/Tbl/ANextParam"
#include "Db/Tbl/ANformat"
#include "Db/Tbl/ANalertassociation"
#include "Db/Tbl/ANalertassociationTemp"
#include "Db/Tbl/ANalertNewAlertAssoc"
#include "Db/Tbl/NTcategory"
#include "Db/Tbl/NTAlertType"
#include "Db/Tbl/NTcriteria"
#include "Db/Tbl/NTAvailCriteria"
#include "Db/Tbl/NTAvailCriteriaSeverity"
#include "Db/Tbl/NTalertNodeTypeMap"
#include "Db/Tbl/NTAdvisoryMsg"
#include "Db/Tbl/NTnotificationRule"
#include "Db/Tbl/NTSelCriteria"
#include "Db/Tbl/NTSelCriteriaParams"
#include "Db/Tbl/NTnotificationProp"
#include "Db/Tbl/NTDurnixEventCriteria"
#include "Db/Tbl/NTStickyAlertsConfig"
#include "Db/Tbl/NTnotificationUsers"
#include "Db/Tbl/NTnotificationGroups"
#include "Db/Tbl/NTnotificationExternalGroups"
#include "Db/Tbl/NTnotificationNonYelvaneUsers"
#include "Db/Tbl/NTAlertSubScriptions"
#include "Db/Tbl/NTmessageFormat"
#include "Db/Tbl/NTRuleTokenOrdering"
#include "Db/Tbl/NTnotificationAction"
#include "Db/Tbl/NTnotificationTemplate"
#include "Db/Tbl/NTmessageTokensForAlert"
#include "Db/Tbl/NTAlertTokenToUrlConverter"
#include "Db/Tbl/NTQueryList"
#include "Db/Tbl/NTNotificationQueryMapping"
#include "Db/Tbl/NTQueryColumnList"
#include "Db/Tbl/NTDetectedAlerts"
#include "Db/Tbl/NTDBDetectedAlert"
#include "Db/Tbl/NTDparams"
#include "Db/Tbl/NTDMsgParam"
#include "Db/Tbl/NTDQueryResults"
#include "Db/Tbl/NTDTrace"
#include "Db/Tbl/NTDauxCopyDataVer"
#include "Db/Tbl/NTDdataAgingER"
#include "Db/Tbl/NTDdpDr"
#include "Db/Tbl/NTDftpDistToClnt"
#include "Db/Tbl/NTDAdminJobInfo"
#include "Db/Tbl/NTDWorkflow"
#include "Db/Tbl/NTDlibraryMang"
#include "Db/Tbl/NTDmediaInvSchedExport"
#include "Db/Tbl/NTDbexalTracker"
#include "Db/Tbl/NTDclntAgentMAConfig"
#include "Db/Tbl/NTDranvikConfig"
#include "Db/Tbl/NTDlibConfig"
#include "Db/Tbl/NTDschedConfig"
#include "Db/Tbl/NTDspConfig"
#include "Db/Tbl/NTUserConfig"
#include "Db/Tbl/NTUserGroupConfig"
#include "Db/Tbl/NTDsrmAdvisory"
#include "Db/Tbl/NTDsrmReport"
#include "Db/Tbl/NTLMalert"
#include "Db/Tbl/NTDEventMonitoring"

namespace ZelDBRevision {
int TM_Task() { return ZelDBCheckRevision<::TM_Task>(); }
int TM_SubTask() { return ZelDBCheckRevision<::TM_SubTask>(); }
int TM_TaskHistory() { return ZelDBCheckRevision<::TM_TaskHistory>(); }
int TM_SubTaskHistory() { return ZelDBCheckRevision<::TM_SubTaskHistory>(); }
int TM_StaticTaskOption() { return ZelDBCheckRevision<::TM_StaticTaskOption>(); }
int TM_SubTaskOptions() { return ZelDBCheckRevision<::TM_SubTaskOptions>(); }
int TM_SubTaskXMLOptions() { return ZelDBCheckRevision<::TM_SubTaskXMLOptions>(); }
int TM_AssocFilter() { return ZelDBCheckRevision<::TM_AssocFilter>(); }
int TM_AssocEntity() { return ZelDBCheckRevision<::TM_AssocEntity>(); }
int TM_AssocEntityCache() { return ZelDBCheckRevision<::TM_AssocEntityCache>(); }
int TM_AssocWorkFlowEntity() { return ZelDBCheckRevision<::TM_AssocWorkFlowEntity>(); }
int TM_Pattern() { return ZelDBCheckRevision<::TM_Pattern>(); }
int TM_PatternAssoc() { return ZelDBCheckRevision<::TM_PatternAssoc>(); }
int TM_RepeatPattern() { return ZelDBCheckRevision<::TM_RepeatPattern>(); }
int TM_RunTime() { return ZelDBCheckRevision<::TM_RunTime>(); }
int TM_RunTimeAssoc() { return ZelDBCheckRevision<::TM_RunTimeAssoc>(); }
int TM_SkipRunTime() { return ZelDBCheckRevision<::TM_SkipRunTime>(); }
int TM_Holiday() { return ZelDBCheckRevision<::TM_Holiday>(); }
int TM_JobRequest() { return ZelDBCheckRevision<::TM_JobRequest>(); }
int TM_Jobs() { return ZelDBCheckRevision<::TM_Jobs>(); }
int TM_CreateTaskRequest() { return ZelDBCheckRevision<::TM_CreateTaskRequest>(); }
int TM_JobSyntheticRequest() { return ZelDBCheckRevision<::TM_JobSyntheticRequest>(); }
int TM_JobXMLOptions() { return ZelDBCheckRevision<::TM_JobXMLOptions>(); }
int TM_JobOptions() { return ZelDBCheckRevision<::TM_JobOptions>(); }
int RuxCMDMonikers() { return ZelDBCheckRevision<::RuxCMDMonikers>(); }
int WF_SchemaLocation() { return ZelDBCheckRevision<::WF_SchemaLocation>(); }
int WF_Schema() { return ZelDBCheckRevision<::WF_Schema>(); }
int WF_Utility() { return ZelDBCheckRevision<::WF_Utility>(); }
int WF_Activity() { return ZelDBCheckRevision<::WF_Activity>(); }
int WF_ActivitySet() { return ZelDBCheckRevision<::WF_ActivitySet>(); }
int WF_ActivityGroup() { return ZelDBCheckRevision<::WF_ActivityGroup>(); }
int WF_Definition() { return ZelDBCheckRevision<::WF_Definition>(); }
int WF_DefinitionHistory() { return ZelDBCheckRevision<::WF_DefinitionHistory>(); }
int WF_Deploy() { return ZelDBCheckRevision<::WF_Deploy>(); }
int WF_Lock() { return ZelDBCheckRevision<::WF_Lock>(); }
int WF_Interaction() { return ZelDBCheckRevision<::WF_Interaction>(); }
int WF_InteractionUsers() { return ZelDBCheckRevision<::WF_InteractionUsers>(); }
int EvMsg() { return ZelDBCheckRevision<::EvMsg>(); }
int EvParam() { return ZelDBCheckRevision<::EvParam>(); }
int EvMsgTmp() { return ZelDBCheckRevision<::EvMsgTmp>(); }
int EvParamTmp() { return ZelDBCheckRevision<::EvParamTmp>(); }
int EvParamTmp1() { return ZelDBCheckRevision<::EvParamTmp1>(); }
int EvLocales() { return ZelDBCheckRevision<::EvLocales>(); }
int EvLocaleMsgs() { return ZelDBCheckRevision<::EvLocaleMsgs>(); }
int EvLocaleMsgArgInfo() { return ZelDBCheckRevision<::EvLocaleMsgArgInfo>(); }
int EvMsgCache() { return ZelDBCheckRevision<::EvMsgCache>(); }
int EvFilterName() { return ZelDBCheckRevision<::EvFilterName>(); }
int EvFilterContent() { return ZelDBCheckRevision<::EvFilterContent>(); }
int EvMsgsToIgnoreDefault() { return ZelDBCheckRevision<::EvMsgsToIgnoreDefault>(); }
int EvMsgsToIgnoreCustom() { return ZelDBCheckRevision<::EvMsgsToIgnoreCustom>(); }
int EvCancelledOps() { return ZelDBCheckRevision<::EvCancelledOps>(); }
int ZelEvents_Response() { return ZelDBCheckRevision<::ZelEvents_Response>(); }
int EvGuiAuditTrailInfo() { return ZelDBCheckRevision<::EvGuiAuditTrailInfo>(); }
int EvGuiAuditTrailParams() { return ZelDBCheckRevision<::EvGuiAuditTrailParams>(); }
int EvGuiAuditOperation() { return ZelDBCheckRevision<::EvGuiAuditOperation>(); }
int EvGuiAuditParameter() { return ZelDBCheckRevision<::EvGuiAuditParameter>(); }
int EvGuiAuditLevel() { return ZelDBCheckRevision<::EvGuiAuditLevel>(); }
int EvGuiAuditMessage() { return ZelDBCheckRevision<::EvGuiAuditMessage>(); }
int ANalert() { return ZelDBCheckRevision<::ANalert>(); }
int ANaction() { return ZelDBCheckRevision<::ANaction>(); }
int ANalertaction() { return ZelDBCheckRevision<::ANalertaction>(); }
int ANexceptions() { return ZelDBCheckRevision<::ANexceptions>(); }
int ANextMsg() { return ZelDBCheckRevision<::ANextMsg>(); }
int ANextParam() { return ZelDBCheckRevision<::ANextParam>(); }
int ANformat() { return ZelDBCheckRevision<::ANformat>(); }
int ANalertassociation() { return ZelDBCheckRevision<::ANalertassociation>(); }
int ANalertassociationTemp() { return ZelDBCheckRevision<::ANalertassociationTemp>(); }
int ANalertNewAlertAssoc() { return ZelDBCheckRevision<::ANalertNewAlertAssoc>(); }
int NTcategory() { return ZelDBCheckRevision<::NTcategory>(); }
int NTAlertType() { return ZelDBCheckRevision<::NTAlertType>(); }
int NTcriteria() { return ZelDBCheckRevision<::NTcriteria>(); }
int NTAvailCriteria() { return ZelDBCheckRevision<::NTAvailCriteria>(); }
int NTAvailCriteriaSeverity() { return ZelDBCheckRevision<::NTAvailCriteriaSeverity>(); }
int NTalertNodeTypeMap() { return ZelDBCheckRevision<::NTalertNodeTypeMap>(); }
int NTAdvisoryMsg() { return ZelDBCheckRevision<::NTAdvisoryMsg>(); }
int NTnotificationRule() { return ZelDBCheckRevision<::NTnotificationRule>(); }
int NTSelCriteria() { return ZelDBCheckRevision<::NTSelCriteria>(); }
int NTSelCriteriaParams() { return ZelDBCheckRevision<::NTSelCriteriaParams>(); }
int NTnotificationProp() { return ZelDBCheckRevision<::NTnotificationProp>(); }
int NTDurnixEventCriteria() { return ZelDBCheckRevision<::NTDurnixEventCriteria>(); }
int NTStickyAlertsConfig() { return ZelDBCheckRevision<::NTStickyAlertsConfig>(); }
int NTnotificationUsers() { return ZelDBCheckRevision<::NTnotificationUsers>(); }
int NTnotificationGroups() { return ZelDBCheckRevision<::NTnotificationGroups>(); }
int NTnotificationExternalGroups() { return ZelDBCheckRevision<::NTnotificationExternalGroups>(); }
int NTnotificationNonYelvaneUsers() {
  return ZelDBCheckRevision<::NTnotificationNonYelvaneUsers>();
}
int NTAlertSubScriptions() { return ZelDBCheckRevision<::NTAlertSubScriptions>(); }
int NTmessageFormat() { return ZelDBCheckRevision<::NTmessageFormat>(); }
int NTRuleTokenOrdering() { return ZelDBCheckRevision<::NTRuleTokenOrdering>(); }
int NTnotificationAction() { return ZelDBCheckRevision<::NTnotificationAction>(); }
int NTnotificationTemplate() { return ZelDBCheckRevision<::NTnotificationTemplate>(); }
int NTmessageTokensForAlert() { return ZelDBCheckRevision<::NTmessageTokensForAlert>(); }
int NTAlertTokenToUrlConverter() { return ZelDBCheckRevision<::NTAlertTokenToUrlConverter>(); }
int NTQueryList() { return ZelDBCheckRevision<::NTQueryList>(); }
int NTNotificationQueryMapping() { return ZelDBCheckRevision<::NTNotificationQueryMapping>(); }
int NTQueryColumnList() { return ZelDBCheckRevision<::NTQueryColumnList>(); }
int NTDetectedAlerts() { return ZelDBCheckRevision<::NTDetectedAlerts>(); }
int NTDBDetectedAlert() { return ZelDBCheckRevision<::NTDBDetectedAlert>(); }
int NTDparams() { return ZelDBCheckRevision<::NTDparams>(); }
int NTDMsgParam() { return ZelDBCheckRevision<::NTDMsgParam>(); }
int NTDQueryResults() { return ZelDBCheckRevision<::NTDQueryResults>(); }
int NTDTrace() { return ZelDBCheckRevision<::NTDTrace>(); }
int NTDauxCopyDataVer() { return ZelDBCheckRevision<::NTDauxCopyDataVer>(); }
int NTDdataAgingER() { return ZelDBCheckRevision<::NTDdataAgingER>(); }
int NTDdpDr() { return ZelDBCheckRevision<::NTDdpDr>(); }
int NTDftpDistToClnt() { return ZelDBCheckRevision<::NTDftpDistToClnt>(); }
int NTDAdminJobInfo() { return ZelDBCheckRevision<::NTDAdminJobInfo>(); }
int NTDWorkflow() { return ZelDBCheckRevision<::NTDWorkflow>(); }
int NTDlibraryMang() { return ZelDBCheckRevision<::NTDlibraryMang>(); }
int NTDmediaInvSchedExport() { return ZelDBCheckRevision<::NTDmediaInvSchedExport>(); }
int NTDbexalTracker() { return ZelDBCheckRevision<::NTDbexalTracker>(); }
int NTDclntAgentMAConfig() { return ZelDBCheckRevision<::NTDclntAgentMAConfig>(); }
int NTDranvikConfig() { return ZelDBCheckRevision<::NTDranvikConfig>(); }
int NTDlibConfig() { return ZelDBCheckRevision<::NTDlibConfig>(); }
int NTDschedConfig() { return ZelDBCheckRevision<::NTDschedConfig>(); }
int NTDspConfig() { return ZelDBCheckRevision<::NTDspConfig>(); }
int NTUserConfig() { return ZelDBCheckRevision<::NTUserConfig>(); }
int NTUserGroupConfig() { return ZelDBCheckRevision<::NTUserGroupConfig>(); }
int NTDsrmAdvisory() { return ZelDBCheckRevision<::NTDsrmAdvisory>(); }
int NTDsrmReport() { return ZelDBCheckRevision<::NTDsrmReport>(); }
int NTLMalert() { return ZelDBCheckRevision<::NTLMalert>(); }
int NTDEventMonitoring() { return ZelDBCheckRevision<::NTDEventMonitoring>(); }
}  // namespace ZelDBRevision
