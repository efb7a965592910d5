// Generated from schema/ (subsystems 16 to 19) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// Compiler-given sizes and offsets of generated tables, for the catalogue test.

#include "support/TableProbe.h"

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

// The bindings are not standard-layout; their single base makes offsetof well defined.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// clang-format off
static const TableProbes probes{{
    ZELDB_PROBE(TM_Task, 755, ({offsetof(TM_Task_t, taskId), offsetof(TM_Task_t, taskName), offsetof(TM_Task_t, taskType), offsetof(TM_Task_t, flags), offsetof(TM_Task_t, status), offsetof(TM_Task_t, created), offsetof(TM_Task_t, modified), offsetof(TM_Task_t, alertId), offsetof(TM_Task_t, ownerId), offsetof(TM_Task_t, runUserId), offsetof(TM_Task_t, initiatedFrom), offsetof(TM_Task_t, sequenceNumber), offsetof(TM_Task_t, localeId), offsetof(TM_Task_t, description), offsetof(TM_Task_t, deleted), offsetof(TM_Task_t, disabled), offsetof(TM_Task_t, uninstalled), offsetof(TM_Task_t, invalid), offsetof(TM_Task_t, defaultTask), offsetof(TM_Task_t, savedReport), offsetof(TM_Task_t, serial), offsetof(TM_Task_t, policyType), offsetof(TM_Task_t, origRKId), offsetof(TM_Task_t, GUID), offsetof(TM_Task_t, isEZOperation), offsetof(TM_Task_t, isAgentlessSRM), offsetof(TM_Task_t, hidden)})),
    ZELDB_PROBE(TM_SubTask, 756, ({offsetof(TM_SubTask_t, subTaskId), offsetof(TM_SubTask_t, subTaskName), offsetof(TM_SubTask_t, taskId), offsetof(TM_SubTask_t, subTaskType), offsetof(TM_SubTask_t, operationType), offsetof(TM_SubTask_t, flags), offsetof(TM_SubTask_t, subTaskOrder), offsetof(TM_SubTask_t, deleted), offsetof(TM_SubTask_t, uninstalled), offsetof(TM_SubTask_t, defaultTask), offsetof(TM_SubTask_t, subOperationType)})),
    ZELDB_PROBE(TM_TaskHistory, 776, ({offsetof(TM_TaskHistory_t, historyId), offsetof(TM_TaskHistory_t, taskId), offsetof(TM_TaskHistory_t, taskName), offsetof(TM_TaskHistory_t, taskType), offsetof(TM_TaskHistory_t, flags), offsetof(TM_TaskHistory_t, status), offsetof(TM_TaskHistory_t, created), offsetof(TM_TaskHistory_t, ownerId), offsetof(TM_TaskHistory_t, initiatedFrom), offsetof(TM_TaskHistory_t, reason), offsetof(TM_TaskHistory_t, deleted)})),
    ZELDB_PROBE(TM_SubTaskHistory, 777, ({offsetof(TM_SubTaskHistory_t, historyId), offsetof(TM_SubTaskHistory_t, taskId), offsetof(TM_SubTaskHistory_t, subTaskId), offsetof(TM_SubTaskHistory_t, subTaskName), offsetof(TM_SubTaskHistory_t, flags), offsetof(TM_SubTaskHistory_t, created), offsetof(TM_SubTaskHistory_t, reason)})),
    ZELDB_PROBE(TM_StaticTaskOption, 758, ({offsetof(TM_StaticTaskOption_t, optionId), offsetof(TM_StaticTaskOption_t, xpath), offsetof(TM_StaticTaskOption_t, defVal), offsetof(TM_StaticTaskOption_t, bitVal), offsetof(TM_StaticTaskOption_t, flagType), offsetof(TM_StaticTaskOption_t, type), offsetof(TM_StaticTaskOption_t, isList)})),
    ZELDB_PROBE(TM_SubTaskOptions, 759, ({offsetof(TM_SubTaskOptions_t, id), offsetof(TM_SubTaskOptions_t, subTaskId), offsetof(TM_SubTaskOptions_t, optionId), offsetof(TM_SubTaskOptions_t, type), offsetof(TM_SubTaskOptions_t, value)})),
    ZELDB_PROBE(TM_SubTaskXMLOptions, 760, ({offsetof(TM_SubTaskXMLOptions_t, subTaskId), offsetof(TM_SubTaskXMLOptions_t, xmlValue)})),
    ZELDB_PROBE(TM_AssocFilter, 757, ({offsetof(TM_AssocFilter_t, assocFilterId), offsetof(TM_AssocFilter_t, taskId), offsetof(TM_AssocFilter_t, filter_type), offsetof(TM_AssocFilter_t, filter_value), offsetof(TM_AssocFilter_t, flags)})),
    ZELDB_PROBE(TM_AssocEntity, 761, ({offsetof(TM_AssocEntity_t, assocId), offsetof(TM_AssocEntity_t, assocType), offsetof(TM_AssocEntity_t, taskId), offsetof(TM_AssocEntity_t, flags), offsetof(TM_AssocEntity_t, created), offsetof(TM_AssocEntity_t, clientGroupId), offsetof(TM_AssocEntity_t, clientId), offsetof(TM_AssocEntity_t, apptypeId), offsetof(TM_AssocEntity_t, instanceId), offsetof(TM_AssocEntity_t, backupsetId), offsetof(TM_AssocEntity_t, subclientId), offsetof(TM_AssocEntity_t, policyId), offsetof(TM_AssocEntity_t, copyId), offsetof(TM_AssocEntity_t, srmReportSet), offsetof(TM_AssocEntity_t, srmReportType), offsetof(TM_AssocEntity_t, exclude), offsetof(TM_AssocEntity_t, trackingPolicyId), offsetof(TM_AssocEntity_t, MediaAgentId), offsetof(TM_AssocEntity_t, agentlessPolicyId), offsetof(TM_AssocEntity_t, workflowId), offsetof(TM_AssocEntity_t, sidbStoreId), offsetof(TM_AssocEntity_t, libraryId), offsetof(TM_AssocEntity_t, logMonitoringPolicyId), offsetof(TM_AssocEntity_t, entityId)})),
    ZELDB_PROBE(TM_AssocEntityCache, 762, ({offsetof(TM_AssocEntityCache_t, taskId), offsetof(TM_AssocEntityCache_t, subtaskId), offsetof(TM_AssocEntityCache_t, flags), offsetof(TM_AssocEntityCache_t, created), offsetof(TM_AssocEntityCache_t, clientId), offsetof(TM_AssocEntityCache_t, apptypeId), offsetof(TM_AssocEntityCache_t, instanceId), offsetof(TM_AssocEntityCache_t, backupsetId), offsetof(TM_AssocEntityCache_t, subclientId), offsetof(TM_AssocEntityCache_t, exclude)})),
    ZELDB_PROBE(TM_AssocWorkFlowEntity, 1036, ({offsetof(TM_AssocWorkFlowEntity_t, assocId), offsetof(TM_AssocWorkFlowEntity_t, assocType), offsetof(TM_AssocWorkFlowEntity_t, taskId), offsetof(TM_AssocWorkFlowEntity_t, flags), offsetof(TM_AssocWorkFlowEntity_t, created), offsetof(TM_AssocWorkFlowEntity_t, modified), offsetof(TM_AssocWorkFlowEntity_t, exclude), offsetof(TM_AssocWorkFlowEntity_t, workflowId), offsetof(TM_AssocWorkFlowEntity_t, clientId), offsetof(TM_AssocWorkFlowEntity_t, entityTitle), offsetof(TM_AssocWorkFlowEntity_t, workflowOption)})),
    ZELDB_PROBE(TM_Pattern, 763, ({offsetof(TM_Pattern_t, patternId), offsetof(TM_Pattern_t, name), offsetof(TM_Pattern_t, ownerId), offsetof(TM_Pattern_t, status), offsetof(TM_Pattern_t, flags), offsetof(TM_Pattern_t, freq_type), offsetof(TM_Pattern_t, freq_interval), offsetof(TM_Pattern_t, freq_relative_interval), offsetof(TM_Pattern_t, freq_recurrence_factor), offsetof(TM_Pattern_t, freq_subday_interval), offsetof(TM_Pattern_t, skipOccurence), offsetof(TM_Pattern_t, skipDayNumber), offsetof(TM_Pattern_t, active_start_date), offsetof(TM_Pattern_t, active_start_time), offsetof(TM_Pattern_t, active_end_date), offsetof(TM_Pattern_t, active_end_time), offsetof(TM_Pattern_t, active_end_occurence), offsetof(TM_Pattern_t, created), offsetof(TM_Pattern_t, modified), offsetof(TM_Pattern_t, tzId), offsetof(TM_Pattern_t, calendarId), offsetof(TM_Pattern_t, description), offsetof(TM_Pattern_t, local_start_date), offsetof(TM_Pattern_t, local_end_date), offsetof(TM_Pattern_t, disabled), offsetof(TM_Pattern_t, deleted), offsetof(TM_Pattern_t, scheduling), offsetof(TM_Pattern_t, freq_restart_interval)})),
    ZELDB_PROBE(TM_PatternAssoc, 764, ({offsetof(TM_PatternAssoc_t, patternAssocId), offsetof(TM_PatternAssoc_t, patternId), offsetof(TM_PatternAssoc_t, subTaskId), offsetof(TM_PatternAssoc_t, flags), offsetof(TM_PatternAssoc_t, disabled), offsetof(TM_PatternAssoc_t, deleted), offsetof(TM_PatternAssoc_t, scheduling)})),
    ZELDB_PROBE(TM_RepeatPattern, 765, ({offsetof(TM_RepeatPattern_t, repeatId), offsetof(TM_RepeatPattern_t, patternId), offsetof(TM_RepeatPattern_t, onOccurence), offsetof(TM_RepeatPattern_t, onDay), offsetof(TM_RepeatPattern_t, repeatOn), offsetof(TM_RepeatPattern_t, onDayNumber), offsetof(TM_RepeatPattern_t, created), offsetof(TM_RepeatPattern_t, modified), offsetof(TM_RepeatPattern_t, tzId), offsetof(TM_RepeatPattern_t, exception), offsetof(TM_RepeatPattern_t, description)})),
    ZELDB_PROBE(TM_RunTime, 766, ({offsetof(TM_RunTime_t, runTimeId), offsetof(TM_RunTime_t, patternId), offsetof(TM_RunTime_t, occurence), offsetof(TM_RunTime_t, flags), offsetof(TM_RunTime_t, nextRunTime), offsetof(TM_RunTime_t, processed), offsetof(TM_RunTime_t, firing), offsetof(TM_RunTime_t, nextTime)})),
    ZELDB_PROBE(TM_RunTimeAssoc, 767, ({offsetof(TM_RunTimeAssoc_t, runTimeAssocId), offsetof(TM_RunTimeAssoc_t, runTimeId), offsetof(TM_RunTimeAssoc_t, timeZoneNames), offsetof(TM_RunTimeAssoc_t, nextRunTime), offsetof(TM_RunTimeAssoc_t, flags), offsetof(TM_RunTimeAssoc_t, processed), offsetof(TM_RunTimeAssoc_t, firing), offsetof(TM_RunTimeAssoc_t, jobStartTime)})),
    ZELDB_PROBE(TM_SkipRunTime, 768, ({offsetof(TM_SkipRunTime_t, skipTime), offsetof(TM_SkipRunTime_t, assocId), offsetof(TM_SkipRunTime_t, patternAssocId)})),
    ZELDB_PROBE(TM_Holiday, 769, ({offsetof(TM_Holiday_t, id), offsetof(TM_Holiday_t, clientGroupId), offsetof(TM_Holiday_t, clientId), offsetof(TM_Holiday_t, holidayId), offsetof(TM_Holiday_t, startTime), offsetof(TM_Holiday_t, endTime)})),
    ZELDB_PROBE(TM_JobRequest, 770, ({offsetof(TM_JobRequest_t, jobRequestId), offsetof(TM_JobRequest_t, taskId), offsetof(TM_JobRequest_t, subTaskId), offsetof(TM_JobRequest_t, subTaskType), offsetof(TM_JobRequest_t, operationType), offsetof(TM_JobRequest_t, initiatedFrom), offsetof(TM_JobRequest_t, userId), offsetof(TM_JobRequest_t, created), offsetof(TM_JobRequest_t, subOperationType)})),
    ZELDB_PROBE(TM_Jobs, 771, ({offsetof(TM_Jobs_t, jobId), offsetof(TM_Jobs_t, jobRequestId), offsetof(TM_Jobs_t, predecessor), offsetof(TM_Jobs_t, status), offsetof(TM_Jobs_t, timeToStart)})),
    ZELDB_PROBE(TM_CreateTaskRequest, 774, ({offsetof(TM_CreateTaskRequest_t, id), offsetof(TM_CreateTaskRequest_t, xmlValue), offsetof(TM_CreateTaskRequest_t, userId), offsetof(TM_CreateTaskRequest_t, GUID), offsetof(TM_CreateTaskRequest_t, localeId), offsetof(TM_CreateTaskRequest_t, sequenceNumber), offsetof(TM_CreateTaskRequest_t, processed), offsetof(TM_CreateTaskRequest_t, created)})),
    ZELDB_PROBE(TM_JobSyntheticRequest, 775, ({offsetof(TM_JobSyntheticRequest_t, syntheticRequestId), offsetof(TM_JobSyntheticRequest_t, taskId), offsetof(TM_JobSyntheticRequest_t, subTaskId), offsetof(TM_JobSyntheticRequest_t, subclientId), offsetof(TM_JobSyntheticRequest_t, backupsetId), offsetof(TM_JobSyntheticRequest_t, instanceId), offsetof(TM_JobSyntheticRequest_t, appTypeId), offsetof(TM_JobSyntheticRequest_t, clientId), offsetof(TM_JobSyntheticRequest_t, userId), offsetof(TM_JobSyntheticRequest_t, created), offsetof(TM_JobSyntheticRequest_t, modified), offsetof(TM_JobSyntheticRequest_t, lastSynthetic), offsetof(TM_JobSyntheticRequest_t, lastFull), offsetof(TM_JobSyntheticRequest_t, lastIncremental), offsetof(TM_JobSyntheticRequest_t, status), offsetof(TM_JobSyntheticRequest_t, flags)})),
    ZELDB_PROBE(TM_JobXMLOptions, 772, ({offsetof(TM_JobXMLOptions_t, id), offsetof(TM_JobXMLOptions_t, jobId), offsetof(TM_JobXMLOptions_t, xmlValue), offsetof(TM_JobXMLOptions_t, taskId), offsetof(TM_JobXMLOptions_t, subTaskId), offsetof(TM_JobXMLOptions_t, lastJobId), offsetof(TM_JobXMLOptions_t, created), offsetof(TM_JobXMLOptions_t, modified)})),
    ZELDB_PROBE(TM_JobOptions, 773, ({offsetof(TM_JobOptions_t, id), offsetof(TM_JobOptions_t, jobId), offsetof(TM_JobOptions_t, optionId), offsetof(TM_JobOptions_t, type), offsetof(TM_JobOptions_t, value), offsetof(TM_JobOptions_t, taskId), offsetof(TM_JobOptions_t, subTaskId), offsetof(TM_JobOptions_t, lastJobId), offsetof(TM_JobOptions_t, created), offsetof(TM_JobOptions_t, modified)})),
    ZELDB_PROBE(RuxCMDMonikers, 875, ({offsetof(RuxCMDMonikers_t, moniker), offsetof(RuxCMDMonikers_t, xml_template)})),
    ZELDB_PROBE(WF_SchemaLocation, 1029, ({offsetof(WF_SchemaLocation_t, LocationId), offsetof(WF_SchemaLocation_t, LocationUrl), offsetof(WF_SchemaLocation_t, LocationType), offsetof(WF_SchemaLocation_t, xmlInfo), offsetof(WF_SchemaLocation_t, serviceUrl), offsetof(WF_SchemaLocation_t, MD5CheckSum), offsetof(WF_SchemaLocation_t, Modified), offsetof(WF_SchemaLocation_t, FileTime), offsetof(WF_SchemaLocation_t, Version)})),
    ZELDB_PROBE(WF_Schema, 1030, ({offsetof(WF_Schema_t, SchemaId), offsetof(WF_Schema_t, Namespace), offsetof(WF_Schema_t, XsdSchema), offsetof(WF_Schema_t, LocationId), offsetof(WF_Schema_t, Modified)})),
    ZELDB_PROBE(WF_Utility, 1031, ({offsetof(WF_Utility_t, UtilityId), offsetof(WF_Utility_t, LocationId), offsetof(WF_Utility_t, ClassName), offsetof(WF_Utility_t, ImportType), offsetof(WF_Utility_t, Modified)})),
    ZELDB_PROBE(WF_Activity, 1032, ({offsetof(WF_Activity_t, ActivityId), offsetof(WF_Activity_t, Name), offsetof(WF_Activity_t, DisplayName), offsetof(WF_Activity_t, Description), offsetof(WF_Activity_t, Class), offsetof(WF_Activity_t, Operation), offsetof(WF_Activity_t, CellClass), offsetof(WF_Activity_t, InputEditor), offsetof(WF_Activity_t, Definition), offsetof(WF_Activity_t, Icon), offsetof(WF_Activity_t, ActivityImage), offsetof(WF_Activity_t, SchemaFile), offsetof(WF_Activity_t, SchemaId), offsetof(WF_Activity_t, Inbound), offsetof(WF_Activity_t, Outbound), offsetof(WF_Activity_t, Created), offsetof(WF_Activity_t, Modified), offsetof(WF_Activity_t, ActivitySchema), offsetof(WF_Activity_t, Flags)})),
    ZELDB_PROBE(WF_ActivitySet, 1033, ({offsetof(WF_ActivitySet_t, ActivitySetId), offsetof(WF_ActivitySet_t, ParentId), offsetof(WF_ActivitySet_t, Name), offsetof(WF_ActivitySet_t, Description), offsetof(WF_ActivitySet_t, Icon), offsetof(WF_ActivitySet_t, Created), offsetof(WF_ActivitySet_t, Modified)})),
    ZELDB_PROBE(WF_ActivityGroup, 1034, ({offsetof(WF_ActivityGroup_t, ActivitySetId), offsetof(WF_ActivityGroup_t, ActivityId)})),
    ZELDB_PROBE(WF_Definition, 1035, ({offsetof(WF_Definition_t, WorkflowId), offsetof(WF_Definition_t, Name), offsetof(WF_Definition_t, ActivityId), offsetof(WF_Definition_t, Description), offsetof(WF_Definition_t, Definition), offsetof(WF_Definition_t, Version), offsetof(WF_Definition_t, Icon), offsetof(WF_Definition_t, Created), offsetof(WF_Definition_t, Modified), offsetof(WF_Definition_t, userId), offsetof(WF_Definition_t, AutoDeploy), offsetof(WF_Definition_t, flags), offsetof(WF_Definition_t, uniqueGuid), offsetof(WF_Definition_t, revision), offsetof(WF_Definition_t, location), offsetof(WF_Definition_t, Tags), offsetof(WF_Definition_t, UserRevision), offsetof(WF_Definition_t, Restricted)})),
    ZELDB_PROBE(WF_DefinitionHistory, 1037, ({offsetof(WF_DefinitionHistory_t, HistoryId), offsetof(WF_DefinitionHistory_t, WorkflowId), offsetof(WF_DefinitionHistory_t, Version), offsetof(WF_DefinitionHistory_t, Name), offsetof(WF_DefinitionHistory_t, Description), offsetof(WF_DefinitionHistory_t, Definition), offsetof(WF_DefinitionHistory_t, Icon), offsetof(WF_DefinitionHistory_t, Created), offsetof(WF_DefinitionHistory_t, userId), offsetof(WF_DefinitionHistory_t, location)})),
    ZELDB_PROBE(WF_Deploy, 1038, ({offsetof(WF_Deploy_t, DeployId), offsetof(WF_Deploy_t, clientId), offsetof(WF_Deploy_t, WorkflowId), offsetof(WF_Deploy_t, Version), offsetof(WF_Deploy_t, InputsXml), offsetof(WF_Deploy_t, InputSchema), offsetof(WF_Deploy_t, Deployed), offsetof(WF_Deploy_t, Status), offsetof(WF_Deploy_t, InputForm), offsetof(WF_Deploy_t, flags), offsetof(WF_Deploy_t, ConfigForm)})),
    ZELDB_PROBE(WF_Lock, 1041, ({offsetof(WF_Lock_t, lockId), offsetof(WF_Lock_t, stepId), offsetof(WF_Lock_t, jobId), offsetof(WF_Lock_t, apiId), offsetof(WF_Lock_t, name), offsetof(WF_Lock_t, clientId), offsetof(WF_Lock_t, createdTime)})),
    ZELDB_PROBE(WF_Interaction, 1039, ({offsetof(WF_Interaction_t, InteractionId), offsetof(WF_Interaction_t, workflowId), offsetof(WF_Interaction_t, jobId), offsetof(WF_Interaction_t, ranVikId), offsetof(WF_Interaction_t, processStepId), offsetof(WF_Interaction_t, interactionType), offsetof(WF_Interaction_t, inputSchema), offsetof(WF_Interaction_t, createdBy), offsetof(WF_Interaction_t, created), offsetof(WF_Interaction_t, completedBy), offsetof(WF_Interaction_t, completed), offsetof(WF_Interaction_t, xmlResults), offsetof(WF_Interaction_t, interactionGuid), offsetof(WF_Interaction_t, clientId), offsetof(WF_Interaction_t, inputForm), offsetof(WF_Interaction_t, activityName), offsetof(WF_Interaction_t, description), offsetof(WF_Interaction_t, status), offsetof(WF_Interaction_t, subject), offsetof(WF_Interaction_t, completedForm), offsetof(WF_Interaction_t, sessionId), offsetof(WF_Interaction_t, flags)})),
    ZELDB_PROBE(WF_InteractionUsers, 1040, ({offsetof(WF_InteractionUsers_t, InteractionId), offsetof(WF_InteractionUsers_t, userId), offsetof(WF_InteractionUsers_t, userGuid), offsetof(WF_InteractionUsers_t, groupId), offsetof(WF_InteractionUsers_t, extGroupId)})),
    ZELDB_PROBE(EvMsg, 714, ({offsetof(EvMsg_t, id), offsetof(EvMsg_t, timeSource), offsetof(EvMsg_t, timeServer), offsetof(EvMsg_t, severity), offsetof(EvMsg_t, ack), offsetof(EvMsg_t, acked), offsetof(EvMsg_t, type), offsetof(EvMsg_t, paramNum), offsetof(EvMsg_t, messageId), offsetof(EvMsg_t, jobId_h), offsetof(EvMsg_t, jobId_l), offsetof(EvMsg_t, clientID), offsetof(EvMsg_t, ranVikID), offsetof(EvMsg_t, userID), offsetof(EvMsg_t, subsystemID), offsetof(EvMsg_t, client), offsetof(EvMsg_t, ranVik), offsetof(EvMsg_t, userName), offsetof(EvMsg_t, subsystem), offsetof(EvMsg_t, msgEnglish), offsetof(EvMsg_t, repeatCount), offsetof(EvMsg_t, lastOccurrence), offsetof(EvMsg_t, nextPost), offsetof(EvMsg_t, mediaId), offsetof(EvMsg_t, driveId), offsetof(EvMsg_t, libraryId), offsetof(EvMsg_t, maClientId), offsetof(EvMsg_t, entityId), offsetof(EvMsg_t, entityType), offsetof(EvMsg_t, anomalous)})),
    ZELDB_PROBE(EvParam, 715, ({offsetof(EvParam_t, evMsgId), offsetof(EvParam_t, position), offsetof(EvParam_t, type), offsetof(EvParam_t, size), offsetof(EvParam_t, data), offsetof(EvParam_t, eventId), offsetof(EvParam_t, ranvikId)})),
    ZELDB_PROBE(EvMsgTmp, 728, ({offsetof(EvMsgTmp_t, timeSource), offsetof(EvMsgTmp_t, timeServer), offsetof(EvMsgTmp_t, severity), offsetof(EvMsgTmp_t, type), offsetof(EvMsgTmp_t, paramNum), offsetof(EvMsgTmp_t, messageId), offsetof(EvMsgTmp_t, jobId_h), offsetof(EvMsgTmp_t, jobId_l), offsetof(EvMsgTmp_t, clientID), offsetof(EvMsgTmp_t, ranVikID), offsetof(EvMsgTmp_t, userID), offsetof(EvMsgTmp_t, subsystemID), offsetof(EvMsgTmp_t, client), offsetof(EvMsgTmp_t, ranVik), offsetof(EvMsgTmp_t, userName), offsetof(EvMsgTmp_t, subsystem), offsetof(EvMsgTmp_t, mediaId), offsetof(EvMsgTmp_t, driveId), offsetof(EvMsgTmp_t, libraryId), offsetof(EvMsgTmp_t, maClientId), offsetof(EvMsgTmp_t, entityId), offsetof(EvMsgTmp_t, entityType)})),
    ZELDB_PROBE(EvParamTmp, 726, ({offsetof(EvParamTmp_t, Position), offsetof(EvParamTmp_t, Type), offsetof(EvParamTmp_t, Size), offsetof(EvParamTmp_t, Data)})),
    ZELDB_PROBE(EvParamTmp1, 727, ({offsetof(EvParamTmp1_t, EventId), offsetof(EvParamTmp1_t, Position), offsetof(EvParamTmp1_t, Type), offsetof(EvParamTmp1_t, Size), offsetof(EvParamTmp1_t, Data)})),
    ZELDB_PROBE(EvLocales, 713, ({offsetof(EvLocales_t, id), offsetof(EvLocales_t, srcExt), offsetof(EvLocales_t, LCID), offsetof(EvLocales_t, locale), offsetof(EvLocales_t, displayString), offsetof(EvLocales_t, zelLocaleId), offsetof(EvLocales_t, displayLocaleName)})),
    ZELDB_PROBE(EvLocaleMsgs, 724, ({offsetof(EvLocaleMsgs_t, SubsystemID), offsetof(EvLocaleMsgs_t, SubsystemName), offsetof(EvLocaleMsgs_t, LocaleID), offsetof(EvLocaleMsgs_t, MessageID), offsetof(EvLocaleMsgs_t, MessageNum), offsetof(EvLocaleMsgs_t, Message), offsetof(EvLocaleMsgs_t, ArgCount), offsetof(EvLocaleMsgs_t, hasKBArticle)})),
    ZELDB_PROBE(EvLocaleMsgArgInfo, 725, ({offsetof(EvLocaleMsgArgInfo_t, LocaleID), offsetof(EvLocaleMsgArgInfo_t, MessageID), offsetof(EvLocaleMsgArgInfo_t, ArgPos), offsetof(EvLocaleMsgArgInfo_t, ArgIndex), offsetof(EvLocaleMsgArgInfo_t, FmtSpecifier), offsetof(EvLocaleMsgArgInfo_t, DataType), offsetof(EvLocaleMsgArgInfo_t, HexFlag), offsetof(EvLocaleMsgArgInfo_t, FullFmtSpec), offsetof(EvLocaleMsgArgInfo_t, FullFmtSpecLen)})),
    ZELDB_PROBE(EvMsgCache, 729, ({offsetof(EvMsgCache_t, evMsgId), offsetof(EvMsgCache_t, LocaleId), offsetof(EvMsgCache_t, Message), offsetof(EvMsgCache_t, ranvikId)})),
    ZELDB_PROBE(EvFilterName, 716, ({offsetof(EvFilterName_t, id), offsetof(EvFilterName_t, userId), offsetof(EvFilterName_t, ranVikId), offsetof(EvFilterName_t, noDelete), offsetof(EvFilterName_t, userModified), offsetof(EvFilterName_t, name)})),
    ZELDB_PROBE(EvFilterContent, 717, ({offsetof(EvFilterContent_t, id), offsetof(EvFilterContent_t, type), offsetof(EvFilterContent_t, evFilterNameId), offsetof(EvFilterContent_t, data)})),
    ZELDB_PROBE(EvMsgsToIgnoreDefault, 731, ({offsetof(EvMsgsToIgnoreDefault_t, MessageID)})),
    ZELDB_PROBE(EvMsgsToIgnoreCustom, 732, ({offsetof(EvMsgsToIgnoreCustom_t, MessageID)})),
    ZELDB_PROBE(EvCancelledOps, 730, ({offsetof(EvCancelledOps_t, serverSeqNum), offsetof(EvCancelledOps_t, timestamp), offsetof(EvCancelledOps_t, userId), offsetof(EvCancelledOps_t, opType), offsetof(EvCancelledOps_t, params)})),
    ZELDB_PROBE(ZelEvents_Response, 985, ({offsetof(ZelEvents_Response_t, ResponseID), offsetof(ZelEvents_Response_t, ParticipantID), offsetof(ZelEvents_Response_t, QuestionID), offsetof(ZelEvents_Response_t, OptionID), offsetof(ZelEvents_Response_t, CustomResponse), offsetof(ZelEvents_Response_t, ResponseXml)})),
    ZELDB_PROBE(EvGuiAuditTrailInfo, 718, ({offsetof(EvGuiAuditTrailInfo_t, id), offsetof(EvGuiAuditTrailInfo_t, userId), offsetof(EvGuiAuditTrailInfo_t, operationId), offsetof(EvGuiAuditTrailInfo_t, timeStamp)})),
    ZELDB_PROBE(EvGuiAuditTrailParams, 719, ({offsetof(EvGuiAuditTrailParams_t, guiAuditTrailId), offsetof(EvGuiAuditTrailParams_t, itemType), offsetof(EvGuiAuditTrailParams_t, paramType), offsetof(EvGuiAuditTrailParams_t, intParam), offsetof(EvGuiAuditTrailParams_t, intParam64), offsetof(EvGuiAuditTrailParams_t, strParam)})),
    ZELDB_PROBE(EvGuiAuditOperation, 720, ({offsetof(EvGuiAuditOperation_t, id), offsetof(EvGuiAuditOperation_t, evMsgId), offsetof(EvGuiAuditOperation_t, EntityType), offsetof(EvGuiAuditOperation_t, EntityId)})),
    ZELDB_PROBE(EvGuiAuditParameter, 721, ({offsetof(EvGuiAuditParameter_t, id), offsetof(EvGuiAuditParameter_t, evMsgId), offsetof(EvGuiAuditParameter_t, opId), offsetof(EvGuiAuditParameter_t, OldValue), offsetof(EvGuiAuditParameter_t, NewValue), offsetof(EvGuiAuditParameter_t, OldMsgId), offsetof(EvGuiAuditParameter_t, NewMsgId), offsetof(EvGuiAuditParameter_t, isList), offsetof(EvGuiAuditParameter_t, listOpType), offsetof(EvGuiAuditParameter_t, hierarchyLevel)})),
    ZELDB_PROBE(EvGuiAuditLevel, 722, ({offsetof(EvGuiAuditLevel_t, opMsgId), offsetof(EvGuiAuditLevel_t, auditLevel)})),
    ZELDB_PROBE(EvGuiAuditMessage, 723, ({offsetof(EvGuiAuditMessage_t, evMsgId), offsetof(EvGuiAuditMessage_t, locId), offsetof(EvGuiAuditMessage_t, ranvikId), offsetof(EvGuiAuditMessage_t, userId), offsetof(EvGuiAuditMessage_t, timeServer), offsetof(EvGuiAuditMessage_t, messageId), offsetof(EvGuiAuditMessage_t, opId), offsetof(EvGuiAuditMessage_t, paramId), offsetof(EvGuiAuditMessage_t, auditLevel), offsetof(EvGuiAuditMessage_t, entityType), offsetof(EvGuiAuditMessage_t, entityId), offsetof(EvGuiAuditMessage_t, oldMsgId), offsetof(EvGuiAuditMessage_t, newMsgId), offsetof(EvGuiAuditMessage_t, msgSpanNum), offsetof(EvGuiAuditMessage_t, messageText), offsetof(EvGuiAuditMessage_t, oldValue), offsetof(EvGuiAuditMessage_t, newValue), offsetof(EvGuiAuditMessage_t, isList), offsetof(EvGuiAuditMessage_t, listOpType), offsetof(EvGuiAuditMessage_t, hierarchyLevel)})),
    ZELDB_PROBE(ANalert, 896, ({offsetof(ANalert_t, id), offsetof(ANalert_t, affiliation), offsetof(ANalert_t, name)})),
    ZELDB_PROBE(ANaction, 895, ({offsetof(ANaction_t, id), offsetof(ANaction_t, name), offsetof(ANaction_t, nameId)})),
    ZELDB_PROBE(ANalertaction, 897, ({offsetof(ANalertaction_t, id), offsetof(ANalertaction_t, ANalertId), offsetof(ANalertaction_t, ANactionId), offsetof(ANalertaction_t, severity), offsetof(ANalertaction_t, classification)})),
    ZELDB_PROBE(ANexceptions, 899, ({offsetof(ANexceptions_t, ANalertActionId), offsetof(ANexceptions_t, objectId), offsetof(ANexceptions_t, exOption)})),
    ZELDB_PROBE(ANextMsg, 901, ({offsetof(ANextMsg_t, id), offsetof(ANextMsg_t, whence), offsetof(ANextMsg_t, ANalertActionId)})),
    ZELDB_PROBE(ANextParam, 902, ({offsetof(ANextParam_t, ANextMsgId), offsetof(ANextParam_t, type), offsetof(ANextParam_t, typeVal), offsetof(ANextParam_t, typeStr)})),
    ZELDB_PROBE(ANformat, 900, ({offsetof(ANformat_t, userId), offsetof(ANformat_t, affiliation), offsetof(ANformat_t, format)})),
    ZELDB_PROBE(ANalertassociation, 898, ({offsetof(ANalertassociation_t, userId), offsetof(ANalertassociation_t, type1), offsetof(ANalertassociation_t, id1), offsetof(ANalertassociation_t, type2), offsetof(ANalertassociation_t, id2), offsetof(ANalertassociation_t, type3), offsetof(ANalertassociation_t, id3), offsetof(ANalertassociation_t, ANAlertactionId), offsetof(ANalertassociation_t, lastMod), offsetof(ANalertassociation_t, lastErr)})),
    ZELDB_PROBE(ANalertassociationTemp, 943, ({offsetof(ANalertassociationTemp_t, id), offsetof(ANalertassociationTemp_t, NTnotificationID), offsetof(ANalertassociationTemp_t, alertCat), offsetof(ANalertassociationTemp_t, alertType), offsetof(ANalertassociationTemp_t, alertCri), offsetof(ANalertassociationTemp_t, userId), offsetof(ANalertassociationTemp_t, type1), offsetof(ANalertassociationTemp_t, id1), offsetof(ANalertassociationTemp_t, type2), offsetof(ANalertassociationTemp_t, id2), offsetof(ANalertassociationTemp_t, type3), offsetof(ANalertassociationTemp_t, id3), offsetof(ANalertassociationTemp_t, name1), offsetof(ANalertassociationTemp_t, name2), offsetof(ANalertassociationTemp_t, name3)})),
    ZELDB_PROBE(ANalertNewAlertAssoc, 936, ({offsetof(ANalertNewAlertAssoc_t, oldAlertId), offsetof(ANalertNewAlertAssoc_t, oldActionId), offsetof(ANalertNewAlertAssoc_t, newAlertId), offsetof(ANalertNewAlertAssoc_t, alertCriId), offsetof(ANalertNewAlertAssoc_t, revLookupFlag)})),
    ZELDB_PROBE(NTcategory, 922, ({offsetof(NTcategory_t, id), offsetof(NTcategory_t, name), offsetof(NTcategory_t, nameID)})),
    ZELDB_PROBE(NTAlertType, 923, ({offsetof(NTAlertType_t, id), offsetof(NTAlertType_t, name), offsetof(NTAlertType_t, nameID), offsetof(NTAlertType_t, categoryID), offsetof(NTAlertType_t, notifTypesAllowed), offsetof(NTAlertType_t, actionsAllowed), offsetof(NTAlertType_t, description)})),
    ZELDB_PROBE(NTcriteria, 925, ({offsetof(NTcriteria_t, id), offsetof(NTcriteria_t, name), offsetof(NTcriteria_t, nameID)})),
    ZELDB_PROBE(NTAvailCriteria, 927, ({offsetof(NTAvailCriteria_t, id), offsetof(NTAvailCriteria_t, criteriaid), offsetof(NTAvailCriteria_t, alertTypeId), offsetof(NTAvailCriteria_t, reportingOptions), offsetof(NTAvailCriteria_t, nameMessId), offsetof(NTAvailCriteria_t, detailedDescrMessId), offsetof(NTAvailCriteria_t, defaultSelection), offsetof(NTAvailCriteria_t, escReportingOptions), offsetof(NTAvailCriteria_t, flags)})),
    ZELDB_PROBE(NTAvailCriteriaSeverity, 960, ({offsetof(NTAvailCriteriaSeverity_t, id), offsetof(NTAvailCriteriaSeverity_t, availCriteriaId), offsetof(NTAvailCriteriaSeverity_t, severitynameId), offsetof(NTAvailCriteriaSeverity_t, detailedDescrMessId), offsetof(NTAvailCriteriaSeverity_t, xmlDescription)})),
    ZELDB_PROBE(NTalertNodeTypeMap, 939, ({offsetof(NTalertNodeTypeMap_t, NTalertTypeID), offsetof(NTalertNodeTypeMap_t, nodeType), offsetof(NTalertNodeTypeMap_t, nameID), offsetof(NTalertNodeTypeMap_t, parentNodeType), offsetof(NTalertNodeTypeMap_t, flag)})),
    ZELDB_PROBE(NTAdvisoryMsg, 926, ({offsetof(NTAdvisoryMsg_t, id), offsetof(NTAdvisoryMsg_t, compType), offsetof(NTAdvisoryMsg_t, criteriaId), offsetof(NTAdvisoryMsg_t, level), offsetof(NTAdvisoryMsg_t, flags), offsetof(NTAdvisoryMsg_t, msgId), offsetof(NTAdvisoryMsg_t, msgType)})),
    ZELDB_PROBE(NTnotificationRule, 924, ({offsetof(NTnotificationRule_t, id), offsetof(NTnotificationRule_t, categoryId), offsetof(NTnotificationRule_t, alertTypeId), offsetof(NTnotificationRule_t, notificationName), offsetof(NTnotificationRule_t, revision), offsetof(NTnotificationRule_t, lastModified), offsetof(NTnotificationRule_t, description), offsetof(NTnotificationRule_t, notifType), offsetof(NTnotificationRule_t, notifOwner), offsetof(NTnotificationRule_t, locale), offsetof(NTnotificationRule_t, status), offsetof(NTnotificationRule_t, ruleState), offsetof(NTnotificationRule_t, ruleState2), offsetof(NTnotificationRule_t, lastTimeTriggered), offsetof(NTnotificationRule_t, lastTimeTriggered2), offsetof(NTnotificationRule_t, lastTimeChecked), offsetof(NTnotificationRule_t, hasAttachments), offsetof(NTnotificationRule_t, hasAttachments2), offsetof(NTnotificationRule_t, xmlEntityList), offsetof(NTnotificationRule_t, origRKId), offsetof(NTnotificationRule_t, GUID)})),
    ZELDB_PROBE(NTSelCriteria, 928, ({offsetof(NTSelCriteria_t, id), offsetof(NTSelCriteria_t, availCriteriaid), offsetof(NTSelCriteria_t, esclationLevel), offsetof(NTSelCriteria_t, ruleId), offsetof(NTSelCriteria_t, reportingOptions), offsetof(NTSelCriteria_t, delayTimeSeconds), offsetof(NTSelCriteria_t, persistTimeSeconds)})),
    ZELDB_PROBE(NTSelCriteriaParams, 929, ({offsetof(NTSelCriteriaParams_t, id), offsetof(NTSelCriteriaParams_t, selCriteriaid), offsetof(NTSelCriteriaParams_t, paramIndex), offsetof(NTSelCriteriaParams_t, type), offsetof(NTSelCriteriaParams_t, value), offsetof(NTSelCriteriaParams_t, unit), offsetof(NTSelCriteriaParams_t, occurrences)})),
    ZELDB_PROBE(NTnotificationProp, 962, ({offsetof(NTnotificationProp_t, id), offsetof(NTnotificationProp_t, componentNameId), offsetof(NTnotificationProp_t, attrName), offsetof(NTnotificationProp_t, attrType), offsetof(NTnotificationProp_t, attrVal), offsetof(NTnotificationProp_t, created), offsetof(NTnotificationProp_t, modified)})),
    ZELDB_PROBE(NTDurnixEventCriteria, 949, ({offsetof(NTDurnixEventCriteria_t, criteriaId), offsetof(NTDurnixEventCriteria_t, ranvikId), offsetof(NTDurnixEventCriteria_t, notifRuleId), offsetof(NTDurnixEventCriteria_t, templateId), offsetof(NTDurnixEventCriteria_t, criteriaXML), offsetof(NTDurnixEventCriteria_t, severity)})),
    ZELDB_PROBE(NTStickyAlertsConfig, 955, ({offsetof(NTStickyAlertsConfig_t, configId), offsetof(NTStickyAlertsConfig_t, criteria), offsetof(NTStickyAlertsConfig_t, alertType), offsetof(NTStickyAlertsConfig_t, status), offsetof(NTStickyAlertsConfig_t, suppressionOpType), offsetof(NTStickyAlertsConfig_t, query)})),
    ZELDB_PROBE(NTnotificationUsers, 932, ({offsetof(NTnotificationUsers_t, NTnotificationID), offsetof(NTnotificationUsers_t, userId), offsetof(NTnotificationUsers_t, escalationLevel), offsetof(NTnotificationUsers_t, recipientType)})),
    ZELDB_PROBE(NTnotificationGroups, 930, ({offsetof(NTnotificationGroups_t, NTnotificationID), offsetof(NTnotificationGroups_t, groupId), offsetof(NTnotificationGroups_t, escalationLevel), offsetof(NTnotificationGroups_t, recipientType)})),
    ZELDB_PROBE(NTnotificationExternalGroups, 931, ({offsetof(NTnotificationExternalGroups_t, NTnotificationID), offsetof(NTnotificationExternalGroups_t, externalGroupId), offsetof(NTnotificationExternalGroups_t, escalationLevel), offsetof(NTnotificationExternalGroups_t, recipientType)})),
    ZELDB_PROBE(NTnotificationNonYelvaneUsers, 946, ({offsetof(NTnotificationNonYelvaneUsers_t, NTnotificationID), offsetof(NTnotificationNonYelvaneUsers_t, nonYelvaneUserName), offsetof(NTnotificationNonYelvaneUsers_t, escalationLevel), offsetof(NTnotificationNonYelvaneUsers_t, recipientType)})),
    ZELDB_PROBE(NTAlertSubScriptions, 953, ({offsetof(NTAlertSubScriptions_t, ntRuleId), offsetof(NTAlertSubScriptions_t, userId), offsetof(NTAlertSubScriptions_t, escalationLevel), offsetof(NTAlertSubScriptions_t, flags), offsetof(NTAlertSubScriptions_t, entityType1), offsetof(NTAlertSubScriptions_t, entityId1), offsetof(NTAlertSubScriptions_t, entityType2), offsetof(NTAlertSubScriptions_t, entityId2), offsetof(NTAlertSubScriptions_t, entityType3), offsetof(NTAlertSubScriptions_t, entityId3), offsetof(NTAlertSubScriptions_t, entityType4), offsetof(NTAlertSubScriptions_t, entityId4), offsetof(NTAlertSubScriptions_t, entityType5), offsetof(NTAlertSubScriptions_t, entityId5)})),
    ZELDB_PROBE(NTmessageFormat, 937, ({offsetof(NTmessageFormat_t, NTnotificationID), offsetof(NTmessageFormat_t, messageType), offsetof(NTmessageFormat_t, escalationLevel), offsetof(NTmessageFormat_t, formatString), offsetof(NTmessageFormat_t, formattedMessage), offsetof(NTmessageFormat_t, SubjFieldStart), offsetof(NTmessageFormat_t, SubjFieldLen), offsetof(NTmessageFormat_t, MsgBodyStart), offsetof(NTmessageFormat_t, MsgBodyLen), offsetof(NTmessageFormat_t, mfOptions), offsetof(NTmessageFormat_t, baseDir), offsetof(NTmessageFormat_t, userName), offsetof(NTmessageFormat_t, password), offsetof(NTmessageFormat_t, rssID), offsetof(NTmessageFormat_t, messageFormatType), offsetof(NTmessageFormat_t, formatStringHtml), offsetof(NTmessageFormat_t, attachmentPath), offsetof(NTmessageFormat_t, attachmentName)})),
    ZELDB_PROBE(NTRuleTokenOrdering, 950, ({offsetof(NTRuleTokenOrdering_t, NTnotificationID), offsetof(NTRuleTokenOrdering_t, messageType), offsetof(NTRuleTokenOrdering_t, escalationLevel), offsetof(NTRuleTokenOrdering_t, TokenId), offsetof(NTRuleTokenOrdering_t, TokenOrder)})),
    ZELDB_PROBE(NTnotificationAction, 935, ({offsetof(NTnotificationAction_t, NTnotificationID), offsetof(NTnotificationAction_t, escalationLevel), offsetof(NTnotificationAction_t, useImpersonation), offsetof(NTnotificationAction_t, useNetworkShare), offsetof(NTnotificationAction_t, runAsUserLogin), offsetof(NTnotificationAction_t, runAsUserPassword), offsetof(NTnotificationAction_t, runCommand), offsetof(NTnotificationAction_t, arguments)})),
    ZELDB_PROBE(NTnotificationTemplate, 934, ({offsetof(NTnotificationTemplate_t, NTalertTypeID), offsetof(NTnotificationTemplate_t, messageType), offsetof(NTnotificationTemplate_t, locale), offsetof(NTnotificationTemplate_t, defaultformatString), offsetof(NTnotificationTemplate_t, messageFormatType)})),
    ZELDB_PROBE(NTmessageTokensForAlert, 933, ({offsetof(NTmessageTokensForAlert_t, availCriteriaID), offsetof(NTmessageTokensForAlert_t, tokenID), offsetof(NTmessageTokensForAlert_t, flag), offsetof(NTmessageTokensForAlert_t, tokenType), offsetof(NTmessageTokensForAlert_t, tokenInputFormat)})),
    ZELDB_PROBE(NTAlertTokenToUrlConverter, 966, ({offsetof(NTAlertTokenToUrlConverter_t, TokenID), offsetof(NTAlertTokenToUrlConverter_t, EntityType), offsetof(NTAlertTokenToUrlConverter_t, Url)})),
    ZELDB_PROBE(NTQueryList, 956, ({offsetof(NTQueryList_t, queryId), offsetof(NTQueryList_t, queryMessageId), offsetof(NTQueryList_t, defaultfrequency), offsetof(NTQueryList_t, status), offsetof(NTQueryList_t, queryCreator), offsetof(NTQueryList_t, visibility), offsetof(NTQueryList_t, taskId), offsetof(NTQueryList_t, queryString), offsetof(NTQueryList_t, xmlInfo), offsetof(NTQueryList_t, queryName), offsetof(NTQueryList_t, queryDescription), offsetof(NTQueryList_t, queryCriteriaName), offsetof(NTQueryList_t, GUID), offsetof(NTQueryList_t, ranvikAssociation), offsetof(NTQueryList_t, isOverwriteAssociationAtAlertAllowed)})),
    ZELDB_PROBE(NTNotificationQueryMapping, 958, ({offsetof(NTNotificationQueryMapping_t, QueryId), offsetof(NTNotificationQueryMapping_t, NtNotificationId), offsetof(NTNotificationQueryMapping_t, nextRunTime), offsetof(NTNotificationQueryMapping_t, lastRunTime), offsetof(NTNotificationQueryMapping_t, isScheduled), offsetof(NTNotificationQueryMapping_t, taskId), offsetof(NTNotificationQueryMapping_t, criteriaXML), offsetof(NTNotificationQueryMapping_t, xmlInfo), offsetof(NTNotificationQueryMapping_t, queryCriteriaString), offsetof(NTNotificationQueryMapping_t, queryParamDisplayString)})),
    ZELDB_PROBE(NTQueryColumnList, 959, ({offsetof(NTQueryColumnList_t, queryId), offsetof(NTQueryColumnList_t, columnIndex), offsetof(NTQueryColumnList_t, isColumnFilterable), offsetof(NTQueryColumnList_t, lmDataType), offsetof(NTQueryColumnList_t, columnName), offsetof(NTQueryColumnList_t, columnFriendlyName), offsetof(NTQueryColumnList_t, isPrimaryKey), offsetof(NTQueryColumnList_t, supportedOpTypes), offsetof(NTQueryColumnList_t, columnType), offsetof(NTQueryColumnList_t, xmlInfo)})),
    ZELDB_PROBE(NTDetectedAlerts, 903, ({offsetof(NTDetectedAlerts_t, eventId), offsetof(NTDetectedAlerts_t, criteria), offsetof(NTDetectedAlerts_t, alertType), offsetof(NTDetectedAlerts_t, category), offsetof(NTDetectedAlerts_t, status), offsetof(NTDetectedAlerts_t, processStat), offsetof(NTDetectedAlerts_t, occurTime), offsetof(NTDetectedAlerts_t, processTime), offsetof(NTDetectedAlerts_t, ntNotificationId), offsetof(NTDetectedAlerts_t, entityId), offsetof(NTDetectedAlerts_t, nextTriggerTime)})),
    ZELDB_PROBE(NTDBDetectedAlert, 963, ({offsetof(NTDBDetectedAlert_t, eventId), offsetof(NTDBDetectedAlert_t, processStat), offsetof(NTDBDetectedAlert_t, occurTime), offsetof(NTDBDetectedAlert_t, processTime), offsetof(NTDBDetectedAlert_t, xmlAlertInfo)})),
    ZELDB_PROBE(NTDparams, 919, ({offsetof(NTDparams_t, eventId), offsetof(NTDparams_t, type), offsetof(NTDparams_t, value), offsetof(NTDparams_t, created)})),
    ZELDB_PROBE(NTDMsgParam, 920, ({offsetof(NTDMsgParam_t, tokenId), offsetof(NTDMsgParam_t, eventId), offsetof(NTDMsgParam_t, msgIndex), offsetof(NTDMsgParam_t, msgId), offsetof(NTDMsgParam_t, position), offsetof(NTDMsgParam_t, type), offsetof(NTDMsgParam_t, size), offsetof(NTDMsgParam_t, data)})),
    ZELDB_PROBE(NTDQueryResults, 957, ({offsetof(NTDQueryResults_t, EventId), offsetof(NTDQueryResults_t, QueryId), offsetof(NTDQueryResults_t, columIndex0), offsetof(NTDQueryResults_t, columIndex1), offsetof(NTDQueryResults_t, columIndex2), offsetof(NTDQueryResults_t, columIndex3), offsetof(NTDQueryResults_t, columIndex4), offsetof(NTDQueryResults_t, columIndex5)})),
    ZELDB_PROBE(NTDTrace, 921, ({offsetof(NTDTrace_t, logTime), offsetof(NTDTrace_t, eventId), offsetof(NTDTrace_t, criteria), offsetof(NTDTrace_t, alertType), offsetof(NTDTrace_t, oldAlertType), offsetof(NTDTrace_t, oldCondition), offsetof(NTDTrace_t, conditionCleared), offsetof(NTDTrace_t, clientId), offsetof(NTDTrace_t, libId), offsetof(NTDTrace_t, sparePoolId), offsetof(NTDTrace_t, driveId), offsetof(NTDTrace_t, mediaId), offsetof(NTDTrace_t, mediaAgentId), offsetof(NTDTrace_t, mountPathId), offsetof(NTDTrace_t, jobId_l), offsetof(NTDTrace_t, jobId_h), offsetof(NTDTrace_t, taskId), offsetof(NTDTrace_t, schedPolicyId), offsetof(NTDTrace_t, spId), offsetof(NTDTrace_t, spCopyId)})),
    ZELDB_PROBE(NTDauxCopyDataVer, 904, ({offsetof(NTDauxCopyDataVer_t, eventId), offsetof(NTDauxCopyDataVer_t, jobId_h), offsetof(NTDauxCopyDataVer_t, jobId_l), offsetof(NTDauxCopyDataVer_t, startTime), offsetof(NTDauxCopyDataVer_t, endTime), offsetof(NTDauxCopyDataVer_t, schedTime), offsetof(NTDauxCopyDataVer_t, storagePolicyId), offsetof(NTDauxCopyDataVer_t, copyId), offsetof(NTDauxCopyDataVer_t, taskId), offsetof(NTDauxCopyDataVer_t, schedPolicyId)})),
    ZELDB_PROBE(NTDdataAgingER, 907, ({offsetof(NTDdataAgingER_t, eventId), offsetof(NTDdataAgingER_t, jobId_h), offsetof(NTDdataAgingER_t, jobId_l), offsetof(NTDdataAgingER_t, startTime), offsetof(NTDdataAgingER_t, endTime), offsetof(NTDdataAgingER_t, schedTime), offsetof(NTDdataAgingER_t, clientId), offsetof(NTDdataAgingER_t, appTypeId), offsetof(NTDdataAgingER_t, instanceId), offsetof(NTDdataAgingER_t, backupSetId), offsetof(NTDdataAgingER_t, subClientId), offsetof(NTDdataAgingER_t, level), offsetof(NTDdataAgingER_t, taskId), offsetof(NTDdataAgingER_t, schedPolicyId)})),
    ZELDB_PROBE(NTDdpDr, 908, ({offsetof(NTDdpDr_t, eventId), offsetof(NTDdpDr_t, jobId_h), offsetof(NTDdpDr_t, jobId_l), offsetof(NTDdpDr_t, startTime), offsetof(NTDdpDr_t, endTime), offsetof(NTDdpDr_t, schedTime), offsetof(NTDdpDr_t, clientId), offsetof(NTDdpDr_t, appTypeId), offsetof(NTDdpDr_t, instanceId), offsetof(NTDdpDr_t, backupSetId), offsetof(NTDdpDr_t, subClientId), offsetof(NTDdpDr_t, protectedCount), offsetof(NTDdpDr_t, failedCount), offsetof(NTDdpDr_t, skippedCount), offsetof(NTDdpDr_t, mediaRequired), offsetof(NTDdpDr_t, libraryId), offsetof(NTDdpDr_t, backupLevel), offsetof(NTDdpDr_t, container), offsetof(NTDdpDr_t, exportLoc), offsetof(NTDdpDr_t, mediaLabel), offsetof(NTDdpDr_t, taskId), offsetof(NTDdpDr_t, schedPolicyId), offsetof(NTDdpDr_t, isVSS), offsetof(NTDdpDr_t, isRDJob)})),
    ZELDB_PROBE(NTDftpDistToClnt, 910, ({offsetof(NTDftpDistToClnt_t, eventId), offsetof(NTDftpDistToClnt_t, jobId_h), offsetof(NTDftpDistToClnt_t, jobId_l), offsetof(NTDftpDistToClnt_t, startTime), offsetof(NTDftpDistToClnt_t, endTime), offsetof(NTDftpDistToClnt_t, schedTime), offsetof(NTDftpDistToClnt_t, elapsedTime), offsetof(NTDftpDistToClnt_t, totFilesAvail), offsetof(NTDftpDistToClnt_t, filesDownloaded), offsetof(NTDftpDistToClnt_t, kbDownloaded), offsetof(NTDftpDistToClnt_t, taskId), offsetof(NTDftpDistToClnt_t, schedPolicyId)})),
    ZELDB_PROBE(NTDAdminJobInfo, 909, ({offsetof(NTDAdminJobInfo_t, eventId), offsetof(NTDAdminJobInfo_t, jobId_h), offsetof(NTDAdminJobInfo_t, jobId_l), offsetof(NTDAdminJobInfo_t, startTime), offsetof(NTDAdminJobInfo_t, endTime), offsetof(NTDAdminJobInfo_t, schedTime), offsetof(NTDAdminJobInfo_t, taskId), offsetof(NTDAdminJobInfo_t, schedPolicyId), offsetof(NTDAdminJobInfo_t, opType)})),
    ZELDB_PROBE(NTDWorkflow, 954, ({offsetof(NTDWorkflow_t, eventId), offsetof(NTDWorkflow_t, jobId_h), offsetof(NTDWorkflow_t, jobId_l), offsetof(NTDWorkflow_t, startTime), offsetof(NTDWorkflow_t, endTime), offsetof(NTDWorkflow_t, schedTime), offsetof(NTDWorkflow_t, workFlowId), offsetof(NTDWorkflow_t, clientId), offsetof(NTDWorkflow_t, taskId), offsetof(NTDWorkflow_t, schedPolicyId), offsetof(NTDWorkflow_t, workFlowName), offsetof(NTDWorkflow_t, phaseName)})),
    ZELDB_PROBE(NTDlibraryMang, 912, ({offsetof(NTDlibraryMang_t, eventId), offsetof(NTDlibraryMang_t, jobId_h), offsetof(NTDlibraryMang_t, jobId_l), offsetof(NTDlibraryMang_t, startTime), offsetof(NTDlibraryMang_t, endTime), offsetof(NTDlibraryMang_t, schedTime), offsetof(NTDlibraryMang_t, libraryId), offsetof(NTDlibraryMang_t, otherLibId), offsetof(NTDlibraryMang_t, copyId), offsetof(NTDlibraryMang_t, mediaAgentId), offsetof(NTDlibraryMang_t, mediaSpaceLeft), offsetof(NTDlibraryMang_t, threshold), offsetof(NTDlibraryMang_t, exportLoc), offsetof(NTDlibraryMang_t, taskId), offsetof(NTDlibraryMang_t, schedPolicyId), offsetof(NTDlibraryMang_t, driveId), offsetof(NTDlibraryMang_t, moreMedia)})),
    ZELDB_PROBE(NTDmediaInvSchedExport, 913, ({offsetof(NTDmediaInvSchedExport_t, eventId), offsetof(NTDmediaInvSchedExport_t, jobId_h), offsetof(NTDmediaInvSchedExport_t, jobId_l), offsetof(NTDmediaInvSchedExport_t, startTime), offsetof(NTDmediaInvSchedExport_t, endTime), offsetof(NTDmediaInvSchedExport_t, schedTime), offsetof(NTDmediaInvSchedExport_t, libraryId), offsetof(NTDmediaInvSchedExport_t, exportLoc), offsetof(NTDmediaInvSchedExport_t, mediaList), offsetof(NTDmediaInvSchedExport_t, succeededMedia), offsetof(NTDmediaInvSchedExport_t, taskId), offsetof(NTDmediaInvSchedExport_t, schedPolicyId)})),
    ZELDB_PROBE(NTDbexalTracker, 916, ({offsetof(NTDbexalTracker_t, eventId), offsetof(NTDbexalTracker_t, libId), offsetof(NTDbexalTracker_t, policyId)})),
    ZELDB_PROBE(NTDclntAgentMAConfig, 905, ({offsetof(NTDclntAgentMAConfig_t, eventId), offsetof(NTDclntAgentMAConfig_t, clientId), offsetof(NTDclntAgentMAConfig_t, appTypeId), offsetof(NTDclntAgentMAConfig_t, instanceId), offsetof(NTDclntAgentMAConfig_t, backupSetId), offsetof(NTDclntAgentMAConfig_t, subClientId), offsetof(NTDclntAgentMAConfig_t, mediaAgentId), offsetof(NTDclntAgentMAConfig_t, comment), offsetof(NTDclntAgentMAConfig_t, exJorMsgCount), offsetof(NTDclntAgentMAConfig_t, jorMBName), offsetof(NTDclntAgentMAConfig_t, freeSpace), offsetof(NTDclntAgentMAConfig_t, threshold), offsetof(NTDclntAgentMAConfig_t, fileSize), offsetof(NTDclntAgentMAConfig_t, lastActivity), offsetof(NTDclntAgentMAConfig_t, evGuiAuditOperation)})),
    ZELDB_PROBE(NTDranvikConfig, 906, ({offsetof(NTDranvikConfig_t, eventId), offsetof(NTDranvikConfig_t, freeSpace), offsetof(NTDranvikConfig_t, deConfigClientId), offsetof(NTDranvikConfig_t, deConfigAppId), offsetof(NTDranvikConfig_t, deConfigInstId), offsetof(NTDranvikConfig_t, comment), offsetof(NTDranvikConfig_t, freeDBSpace)})),
    ZELDB_PROBE(NTDlibConfig, 911, ({offsetof(NTDlibConfig_t, eventId), offsetof(NTDlibConfig_t, libraryId), offsetof(NTDlibConfig_t, comment)})),
    ZELDB_PROBE(NTDschedConfig, 914, ({offsetof(NTDschedConfig_t, eventId), offsetof(NTDschedConfig_t, clientId), offsetof(NTDschedConfig_t, appTypeId), offsetof(NTDschedConfig_t, instanceId), offsetof(NTDschedConfig_t, backupSetId), offsetof(NTDschedConfig_t, subClientId), offsetof(NTDschedConfig_t, storagePolicyId), offsetof(NTDschedConfig_t, copyId), offsetof(NTDschedConfig_t, scheduleName), offsetof(NTDschedConfig_t, comment), offsetof(NTDschedConfig_t, taskId), offsetof(NTDschedConfig_t, evGuiAuditOperation)})),
    ZELDB_PROBE(NTDspConfig, 915, ({offsetof(NTDspConfig_t, eventId), offsetof(NTDspConfig_t, storagePolicyId), offsetof(NTDspConfig_t, copyId), offsetof(NTDspConfig_t, comment)})),
    ZELDB_PROBE(NTUserConfig, 964, ({offsetof(NTUserConfig_t, eventId), offsetof(NTUserConfig_t, userId), offsetof(NTUserConfig_t, subClientId), offsetof(NTUserConfig_t, quotaLimit), offsetof(NTUserConfig_t, spaceConsumed), offsetof(NTUserConfig_t, objectSize), offsetof(NTUserConfig_t, jobId), offsetof(NTUserConfig_t, evGuiAuditOperation), offsetof(NTUserConfig_t, userName)})),
    ZELDB_PROBE(NTUserGroupConfig, 965, ({offsetof(NTUserGroupConfig_t, eventId), offsetof(NTUserGroupConfig_t, userGroupId), offsetof(NTUserGroupConfig_t, userGroupName), offsetof(NTUserGroupConfig_t, evGuiAuditOperation)})),
    ZELDB_PROBE(NTDsrmAdvisory, 917, ({offsetof(NTDsrmAdvisory_t, eventId), offsetof(NTDsrmAdvisory_t, NTAdvisoryMsgId), offsetof(NTDsrmAdvisory_t, clientId), offsetof(NTDsrmAdvisory_t, appTypeId), offsetof(NTDsrmAdvisory_t, instanceId), offsetof(NTDsrmAdvisory_t, initialOccurence), offsetof(NTDsrmAdvisory_t, latestOccurence), offsetof(NTDsrmAdvisory_t, advisoryFlag), offsetof(NTDsrmAdvisory_t, sourceRDN), offsetof(NTDsrmAdvisory_t, parameters)})),
    ZELDB_PROBE(NTDsrmReport, 918, ({offsetof(NTDsrmReport_t, eventId), offsetof(NTDsrmReport_t, clientId), offsetof(NTDsrmReport_t, appTypeId), offsetof(NTDsrmReport_t, reportId), offsetof(NTDsrmReport_t, alertId), offsetof(NTDsrmReport_t, comment), offsetof(NTDsrmReport_t, reportURL), offsetof(NTDsrmReport_t, taskId)})),
    ZELDB_PROBE(NTLMalert, 947, ({offsetof(NTLMalert_t, eventId), offsetof(NTLMalert_t, monPolId), offsetof(NTLMalert_t, comment), offsetof(NTLMalert_t, monPolName), offsetof(NTLMalert_t, linesMatched), offsetof(NTLMalert_t, clientId), offsetof(NTLMalert_t, monitoringCriteriaId), offsetof(NTLMalert_t, lineNum), offsetof(NTLMalert_t, attachedFilePath), offsetof(NTLMalert_t, linesAbove), offsetof(NTLMalert_t, linesBelow), offsetof(NTLMalert_t, jobId)})),
    ZELDB_PROBE(NTDEventMonitoring, 948, ({offsetof(NTDEventMonitoring_t, eventId), offsetof(NTDEventMonitoring_t, durnixEventId_h), offsetof(NTDEventMonitoring_t, durnixEventId_l)})),
}};
// clang-format on
