// Generated from schema/ (subsystems 16 to 19) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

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

DBPLATFORM_TABLE(TM_Task)
DBPLATFORM_TABLE(TM_SubTask)
DBPLATFORM_TABLE(TM_TaskHistory)
DBPLATFORM_TABLE(TM_SubTaskHistory)
DBPLATFORM_TABLE(TM_StaticTaskOption)
DBPLATFORM_TABLE(TM_SubTaskOptions)
DBPLATFORM_TABLE(TM_SubTaskXMLOptions)
DBPLATFORM_TABLE(TM_AssocFilter)
DBPLATFORM_TABLE(TM_AssocEntity)
DBPLATFORM_TABLE(TM_AssocEntityCache)
DBPLATFORM_TABLE(TM_AssocWorkFlowEntity)
DBPLATFORM_TABLE(TM_Pattern)
DBPLATFORM_TABLE(TM_PatternAssoc)
DBPLATFORM_TABLE(TM_RepeatPattern)
DBPLATFORM_TABLE(TM_RunTime)
DBPLATFORM_TABLE(TM_RunTimeAssoc)
DBPLATFORM_TABLE(TM_SkipRunTime)
DBPLATFORM_TABLE(TM_Holiday)
DBPLATFORM_TABLE(TM_JobRequest)
DBPLATFORM_TABLE(TM_Jobs)
DBPLATFORM_TABLE(TM_CreateTaskRequest)
DBPLATFORM_TABLE(TM_JobSyntheticRequest)
DBPLATFORM_TABLE(TM_JobXMLOptions)
DBPLATFORM_TABLE(TM_JobOptions)
DBPLATFORM_TABLE(RuxCMDMonikers)
DBPLATFORM_TABLE(WF_SchemaLocation)
DBPLATFORM_TABLE(WF_Schema)
DBPLATFORM_TABLE(WF_Utility)
DBPLATFORM_TABLE(WF_Activity)
DBPLATFORM_TABLE(WF_ActivitySet)
DBPLATFORM_TABLE(WF_ActivityGroup)
DBPLATFORM_TABLE(WF_Definition)
DBPLATFORM_TABLE(WF_DefinitionHistory)
DBPLATFORM_TABLE(WF_Deploy)
DBPLATFORM_TABLE(WF_Lock)
DBPLATFORM_TABLE(WF_Interaction)
DBPLATFORM_TABLE(WF_InteractionUsers)
DBPLATFORM_TABLE(EvMsg)
DBPLATFORM_TABLE(EvParam)
DBPLATFORM_TABLE(EvMsgTmp)
DBPLATFORM_TABLE(EvParamTmp)
DBPLATFORM_TABLE(EvParamTmp1)
DBPLATFORM_TABLE(EvLocales)
DBPLATFORM_TABLE(EvLocaleMsgs)
DBPLATFORM_TABLE(EvLocaleMsgArgInfo)
DBPLATFORM_TABLE(EvMsgCache)
DBPLATFORM_TABLE(EvFilterName)
DBPLATFORM_TABLE(EvFilterContent)
DBPLATFORM_TABLE(EvMsgsToIgnoreDefault)
DBPLATFORM_TABLE(EvMsgsToIgnoreCustom)
DBPLATFORM_TABLE(EvCancelledOps)
DBPLATFORM_TABLE(ZelEvents_Response)
DBPLATFORM_TABLE(EvGuiAuditTrailInfo)
DBPLATFORM_TABLE(EvGuiAuditTrailParams)
DBPLATFORM_TABLE(EvGuiAuditOperation)
DBPLATFORM_TABLE(EvGuiAuditParameter)
DBPLATFORM_TABLE(EvGuiAuditLevel)
DBPLATFORM_TABLE(EvGuiAuditMessage)
DBPLATFORM_TABLE(ANalert)
DBPLATFORM_TABLE(ANaction)
DBPLATFORM_TABLE(ANalertaction)
DBPLATFORM_TABLE(ANexceptions)
DBPLATFORM_TABLE(ANextMsg)
DBPLATFORM_TABLE(ANextParam)
DBPLATFORM_TABLE(ANformat)
DBPLATFORM_TABLE(ANalertassociation)
DBPLATFORM_TABLE(ANalertassociationTemp)
DBPLATFORM_TABLE(ANalertNewAlertAssoc)
DBPLATFORM_TABLE(NTcategory)
DBPLATFORM_TABLE(NTAlertType)
DBPLATFORM_TABLE(NTcriteria)
DBPLATFORM_TABLE(NTAvailCriteria)
DBPLATFORM_TABLE(NTAvailCriteriaSeverity)
DBPLATFORM_TABLE(NTalertNodeTypeMap)
DBPLATFORM_TABLE(NTAdvisoryMsg)
DBPLATFORM_TABLE(NTnotificationRule)
DBPLATFORM_TABLE(NTSelCriteria)
DBPLATFORM_TABLE(NTSelCriteriaParams)
DBPLATFORM_TABLE(NTnotificationProp)
DBPLATFORM_TABLE(NTDurnixEventCriteria)
DBPLATFORM_TABLE(NTStickyAlertsConfig)
DBPLATFORM_TABLE(NTnotificationUsers)
DBPLATFORM_TABLE(NTnotificationGroups)
DBPLATFORM_TABLE(NTnotificationExternalGroups)
DBPLATFORM_TABLE(NTnotificationNonYelvaneUsers)
DBPLATFORM_TABLE(NTAlertSubScriptions)
DBPLATFORM_TABLE(NTmessageFormat)
DBPLATFORM_TABLE(NTRuleTokenOrdering)
DBPLATFORM_TABLE(NTnotificationAction)
DBPLATFORM_TABLE(NTnotificationTemplate)
DBPLATFORM_TABLE(NTmessageTokensForAlert)
DBPLATFORM_TABLE(NTAlertTokenToUrlConverter)
DBPLATFORM_TABLE(NTQueryList)
DBPLATFORM_TABLE(NTNotificationQueryMapping)
DBPLATFORM_TABLE(NTQueryColumnList)
DBPLATFORM_TABLE(NTDetectedAlerts)
DBPLATFORM_TABLE(NTDBDetectedAlert)
DBPLATFORM_TABLE(NTDparams)
DBPLATFORM_TABLE(NTDMsgParam)
DBPLATFORM_TABLE(NTDQueryResults)
DBPLATFORM_TABLE(NTDTrace)
DBPLATFORM_TABLE(NTDauxCopyDataVer)
DBPLATFORM_TABLE(NTDdataAgingER)
DBPLATFORM_TABLE(NTDdpDr)
DBPLATFORM_TABLE(NTDftpDistToClnt)
DBPLATFORM_TABLE(NTDAdminJobInfo)
DBPLATFORM_TABLE(NTDWorkflow)
DBPLATFORM_TABLE(NTDlibraryMang)
DBPLATFORM_TABLE(NTDmediaInvSchedExport)
DBPLATFORM_TABLE(NTDbexalTracker)
DBPLATFORM_TABLE(NTDclntAgentMAConfig)
DBPLATFORM_TABLE(NTDranvikConfig)
DBPLATFORM_TABLE(NTDlibConfig)
DBPLATFORM_TABLE(NTDschedConfig)
DBPLATFORM_TABLE(NTDspConfig)
DBPLATFORM_TABLE(NTUserConfig)
DBPLATFORM_TABLE(NTUserGroupConfig)
DBPLATFORM_TABLE(NTDsrmAdvisory)
DBPLATFORM_TABLE(NTDsrmReport)
DBPLATFORM_TABLE(NTLMalert)
DBPLATFORM_TABLE(NTDEventMonitoring)
