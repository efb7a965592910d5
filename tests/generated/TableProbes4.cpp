// Generated from schema/ (subsystems 19 to 32) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// Compiler-given sizes and offsets of generated tables, for the catalogue test.

#include "support/TableProbe.h"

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
#include "Db/Tbl/NTmessages"
#include "Db/Tbl/NTSpoolQueue"
#include "Db/Tbl/NTmessageHistory"
#include "Db/Tbl/NTmessageTracking"
#include "Db/Tbl/NTattachedFiles"
#include "Db/Tbl/NTRomsQueue"
#include "Db/Tbl/App_EmailTemplateToken"
#include "Db/Tbl/App_EmailTemplateType"
#include "Db/Tbl/App_EmailTemplateType_Token_Map"
#include "Db/Tbl/App_EmailTemplate"
#include "Db/Tbl/App_EmailTemplateProp"
#include "Db/Tbl/RanvikPopupNotifications"
#include "Db/Tbl/App_NotificationSubscription"
#include "Db/Tbl/App_MobilePushNotificationSubscription"
#include "Db/Tbl/NTLiveFeedsMessageHistory"
#include "Db/Tbl/NTLiveFeedsStatus"
#include "Db/Tbl/NTNotificationsForCI"
#include "Db/Tbl/RssChannel"
#include "Db/Tbl/RssItem"
#include "Db/Tbl/APP_Firewall"
#include "Db/Tbl/APP_FWPortRange"
#include "Db/Tbl/App_FWOutGoingRoutes"
#include "Db/Tbl/App_FirewallOptions"
#include "Db/Tbl/APP_NetworkThrottle"
#include "Db/Tbl/APP_NetworkThrottleOptions"
#include "Db/Tbl/App_FWTrivialConfig"
#include "Db/Tbl/APP_FirewallTPPM"
#include "Db/Tbl/APP_FirewallTopology"
#include "Db/Tbl/APP_FirewallTopologyAssoc"
#include "Db/Tbl/APP_SmartTopologyClientAssoc"
#include "Db/Tbl/App_FirewallSecurity"
#include "Db/Tbl/APP_FirewallVpnClient"
#include "Db/Tbl/APP_FirewallVpnRouter"
#include "Db/Tbl/APP_FirewallRemoteAccess"
#include "Db/Tbl/APP_VpnConnections"
#include "Db/Tbl/App_ClientCerts"
#include "Db/Tbl/App_CACerts"
#include "Db/Tbl/App_ExeBinWhiteList"
#include "Db/Tbl/App_ClientAccessControl"
#include "Db/Tbl/App_HTTPProxySettings"
#include "Db/Tbl/archPipeline"
#include "Db/Tbl/ArchPipelineJobList"
#include "Db/Tbl/archPipeConfig"
#include "Db/Tbl/archPipelineFirewall"
#include "Db/Tbl/App_Plan"
#include "Db/Tbl/App_PlanProp"
#include "Db/Tbl/App_PlanEntity"
#include "Db/Tbl/App_PlanEntityRule"
#include "Db/Tbl/App_PlanRule"
#include "Db/Tbl/App_PlanDeferredEntityAssoc"
#include "Db/Tbl/App_CloudVendorInfo"
#include "Db/Tbl/App_CloudVendorRegion"
#include "Db/Tbl/App_CloudVendorZone"
#include "Db/Tbl/App_Region"
#include "Db/Tbl/App_Zone"
#include "Db/Tbl/App_RegionZoneAssoc"
#include "Db/Tbl/APP_OpWindowRule"
#include "Db/Tbl/APP_JobErrorDecisionRule"
#include "Db/Tbl/App_Policy"
#include "Db/Tbl/App_PolicyProp"
#include "Db/Tbl/APP_SubclientPolicyAssoc"
#include "Db/Tbl/APP_MobilePolicy"
#include "Db/Tbl/APP_MobilePolicyProp"
#include "Db/Tbl/APP_ConfigurationPolicy"
#include "Db/Tbl/APP_ConfigurationPolicyDetails"
#include "Db/Tbl/APP_EmailConfigPolicyAssoc"
#include "Db/Tbl/APP_EmailConfigPolicies"
#include "Db/Tbl/APP_EmailRoridezOdeviMailBoxProperties"
#include "Db/Tbl/QRJobVolumeHistory"
#include "Db/Tbl/QRDevice"
#include "Db/Tbl/QRPhysicalVolume"
#include "Db/Tbl/QRPhysicalDevice"
#include "Db/Tbl/QREVHistoryName"
#include "Db/Tbl/QRSnapEngineInfo"
#include "Db/Tbl/QRVolSnapParams"
#include "Db/Tbl/QRMountPoint"
#include "Db/Tbl/QRScratchPool"
#include "Db/Tbl/QRPolicy"
#include "Db/Tbl/QRScratchVolume"
#include "Db/Tbl/QRVolume"
#include "Db/Tbl/QRApplicationDirs"
#include "Db/Tbl/QRFile"
#include "Db/Tbl/QRUserApplicationDef"
#include "Db/Tbl/QRSubclientQRVolumes"
#include "Db/Tbl/QRFLRApplication"
#include "Db/Tbl/QRFLRConsistencyPoint"
#include "Db/Tbl/QRFLRSnapshot"
#include "Db/Tbl/QRFLRSnapPair"
#include "Db/Tbl/QRFLRSnapMountPoint"
#include "Db/Tbl/QRFLRSnapNetworkShare"
#include "Db/Tbl/MMRPStoreConfig"
#include "Db/Tbl/BlrPair"
#include "Db/Tbl/MMRPStoreProp"
#include "Db/Tbl/APP_VSAReplication"
#include "Db/Tbl/APP_VSAReplicationProp"
#include "Db/Tbl/APP_LiveSyncReplication"
#include "Db/Tbl/BlrDisk"
#include "Db/Tbl/BlrPairProperties"
#include "Db/Tbl/BlrBootVM"
#include "Db/Tbl/BlrBootDisk"
#include "Db/Tbl/BlrParentAppMap"
#include "Db/Tbl/SRFiler"
#include "Db/Tbl/SRInfo"
#include "Db/Tbl/SRProperties"
#include "Db/Tbl/BlrPairStats"

// The bindings are not standard-layout; their single base makes offsetof well defined.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// clang-format off
static const TableProbes probes{{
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
    ZELDB_PROBE(NTmessages, 938, ({offsetof(NTmessages_t, NTnotificationID), offsetof(NTmessages_t, escalationLevel), offsetof(NTmessages_t, lastSetMessageTime), offsetof(NTmessages_t, firstDetectTime), offsetof(NTmessages_t, NTmessageState)})),
    ZELDB_PROBE(NTSpoolQueue, 940, ({offsetof(NTSpoolQueue_t, NTnotificationID), offsetof(NTSpoolQueue_t, triggerTime), offsetof(NTSpoolQueue_t, escalationLevel), offsetof(NTSpoolQueue_t, status), offsetof(NTSpoolQueue_t, notifState), offsetof(NTSpoolQueue_t, actualThresholdValue), offsetof(NTSpoolQueue_t, actualThresholdTime), offsetof(NTSpoolQueue_t, messageText), offsetof(NTSpoolQueue_t, entities)})),
    ZELDB_PROBE(NTmessageHistory, 941, ({offsetof(NTmessageHistory_t, NTnotificationID), offsetof(NTmessageHistory_t, triggerTime), offsetof(NTmessageHistory_t, escalationLevel), offsetof(NTmessageHistory_t, notifState), offsetof(NTmessageHistory_t, actualThresholdValue), offsetof(NTmessageHistory_t, actualThresholdTime), offsetof(NTmessageHistory_t, routeFlag), offsetof(NTmessageHistory_t, messageText), offsetof(NTmessageHistory_t, entities), offsetof(NTmessageHistory_t, attachStatus), offsetof(NTmessageHistory_t, notificationsToBeSent), offsetof(NTmessageHistory_t, sentStatus), offsetof(NTmessageHistory_t, attachProcStartTime), offsetof(NTmessageHistory_t, attachmentPath), offsetof(NTmessageHistory_t, attachmentName)})),
    ZELDB_PROBE(NTmessageTracking, 942, ({offsetof(NTmessageTracking_t, NTnotificationID), offsetof(NTmessageTracking_t, messageType), offsetof(NTmessageTracking_t, escalationLevel), offsetof(NTmessageTracking_t, lastMessageSent), offsetof(NTmessageTracking_t, lastFailureTime), offsetof(NTmessageTracking_t, lastFailureReason)})),
    ZELDB_PROBE(NTattachedFiles, 944, ({offsetof(NTattachedFiles_t, NTnotificationID), offsetof(NTattachedFiles_t, triggerTime), offsetof(NTattachedFiles_t, escalationLevel), offsetof(NTattachedFiles_t, jobId), offsetof(NTattachedFiles_t, tokenId), offsetof(NTattachedFiles_t, attachFile)})),
    ZELDB_PROBE(NTRomsQueue, 945, ({offsetof(NTRomsQueue_t, NTnotificationID), offsetof(NTRomsQueue_t, triggerTime), offsetof(NTRomsQueue_t, escalationLevel), offsetof(NTRomsQueue_t, flags), offsetof(NTRomsQueue_t, entities)})),
    ZELDB_PROBE(App_EmailTemplateToken, 533, ({offsetof(App_EmailTemplateToken_t, tokenId), offsetof(App_EmailTemplateToken_t, name), offsetof(App_EmailTemplateToken_t, description), offsetof(App_EmailTemplateToken_t, flag)})),
    ZELDB_PROBE(App_EmailTemplateType, 534, ({offsetof(App_EmailTemplateType_t, typeId), offsetof(App_EmailTemplateType_t, name), offsetof(App_EmailTemplateType_t, locNameId), offsetof(App_EmailTemplateType_t, locDescriptionId), offsetof(App_EmailTemplateType_t, locDefaultSubjectId), offsetof(App_EmailTemplateType_t, locDefaultEmailBodyId), offsetof(App_EmailTemplateType_t, flag)})),
    ZELDB_PROBE(App_EmailTemplateType_Token_Map, 535, ({offsetof(App_EmailTemplateType_Token_Map_t, id), offsetof(App_EmailTemplateType_Token_Map_t, typeId), offsetof(App_EmailTemplateType_Token_Map_t, tokenId)})),
    ZELDB_PROBE(App_EmailTemplate, 536, ({offsetof(App_EmailTemplate_t, id), offsetof(App_EmailTemplate_t, name), offsetof(App_EmailTemplate_t, description), offsetof(App_EmailTemplate_t, createdBy), offsetof(App_EmailTemplate_t, modifiedBy), offsetof(App_EmailTemplate_t, createdOn), offsetof(App_EmailTemplate_t, modifiedOn), offsetof(App_EmailTemplate_t, type), offsetof(App_EmailTemplate_t, ownerCompanyId), offsetof(App_EmailTemplate_t, localeId), offsetof(App_EmailTemplate_t, isDefault), offsetof(App_EmailTemplate_t, status), offsetof(App_EmailTemplate_t, fromName), offsetof(App_EmailTemplate_t, fromEmail), offsetof(App_EmailTemplate_t, subject), offsetof(App_EmailTemplate_t, emailBody), offsetof(App_EmailTemplate_t, cc), offsetof(App_EmailTemplate_t, bcc), offsetof(App_EmailTemplate_t, EmailTemplateGUID)})),
    ZELDB_PROBE(App_EmailTemplateProp, 537, ({offsetof(App_EmailTemplateProp_t, id), offsetof(App_EmailTemplateProp_t, componentNameId), offsetof(App_EmailTemplateProp_t, attrName), offsetof(App_EmailTemplateProp_t, attrType), offsetof(App_EmailTemplateProp_t, attrVal), offsetof(App_EmailTemplateProp_t, created), offsetof(App_EmailTemplateProp_t, modified)})),
    ZELDB_PROBE(RanvikPopupNotifications, 541, ({offsetof(RanvikPopupNotifications_t, id), offsetof(RanvikPopupNotifications_t, entityType), offsetof(RanvikPopupNotifications_t, entityIdentifier), offsetof(RanvikPopupNotifications_t, msgGUID), offsetof(RanvikPopupNotifications_t, msgType), offsetof(RanvikPopupNotifications_t, msgTabId), offsetof(RanvikPopupNotifications_t, msgParams), offsetof(RanvikPopupNotifications_t, ackUserId), offsetof(RanvikPopupNotifications_t, ackTime), offsetof(RanvikPopupNotifications_t, created), offsetof(RanvikPopupNotifications_t, modified), offsetof(RanvikPopupNotifications_t, flag)})),
    ZELDB_PROBE(App_NotificationSubscription, 486, ({offsetof(App_NotificationSubscription_t, subscriptionId), offsetof(App_NotificationSubscription_t, autoExpire), offsetof(App_NotificationSubscription_t, sessionId), offsetof(App_NotificationSubscription_t, RuxClientId), offsetof(App_NotificationSubscription_t, subscriberId), offsetof(App_NotificationSubscription_t, Type), offsetof(App_NotificationSubscription_t, filter), offsetof(App_NotificationSubscription_t, localeId)})),
    ZELDB_PROBE(App_MobilePushNotificationSubscription, 540, ({offsetof(App_MobilePushNotificationSubscription_t, id), offsetof(App_MobilePushNotificationSubscription_t, subscriberType), offsetof(App_MobilePushNotificationSubscription_t, subscriberId), offsetof(App_MobilePushNotificationSubscription_t, subscriptionType), offsetof(App_MobilePushNotificationSubscription_t, appType), offsetof(App_MobilePushNotificationSubscription_t, flags), offsetof(App_MobilePushNotificationSubscription_t, filter), offsetof(App_MobilePushNotificationSubscription_t, created), offsetof(App_MobilePushNotificationSubscription_t, modified)})),
    ZELDB_PROBE(NTLiveFeedsMessageHistory, 951, ({offsetof(NTLiveFeedsMessageHistory_t, LiveFeedId), offsetof(NTLiveFeedsMessageHistory_t, NTnotificationID), offsetof(NTLiveFeedsMessageHistory_t, escalationLevel), offsetof(NTLiveFeedsMessageHistory_t, ClientId), offsetof(NTLiveFeedsMessageHistory_t, JobId), offsetof(NTLiveFeedsMessageHistory_t, messageFormatType), offsetof(NTLiveFeedsMessageHistory_t, created), offsetof(NTLiveFeedsMessageHistory_t, AlertType), offsetof(NTLiveFeedsMessageHistory_t, AlertCriteria), offsetof(NTLiveFeedsMessageHistory_t, Description), offsetof(NTLiveFeedsMessageHistory_t, DetectedTime)})),
    ZELDB_PROBE(NTLiveFeedsStatus, 952, ({offsetof(NTLiveFeedsStatus_t, liveFeedsId), offsetof(NTLiveFeedsStatus_t, userId), offsetof(NTLiveFeedsStatus_t, liveFeedStatus), offsetof(NTLiveFeedsStatus_t, notes)})),
    ZELDB_PROBE(NTNotificationsForCI, 961, ({offsetof(NTNotificationsForCI_t, AlertId), offsetof(NTNotificationsForCI_t, NTnotificationID), offsetof(NTNotificationsForCI_t, EscalationLevel), offsetof(NTNotificationsForCI_t, Severity), offsetof(NTNotificationsForCI_t, ClientID), offsetof(NTNotificationsForCI_t, Client), offsetof(NTNotificationsForCI_t, RanVikID), offsetof(NTNotificationsForCI_t, RanVik), offsetof(NTNotificationsForCI_t, JobId), offsetof(NTNotificationsForCI_t, MessageFormatType), offsetof(NTNotificationsForCI_t, Status), offsetof(NTNotificationsForCI_t, Created), offsetof(NTNotificationsForCI_t, AlertName), offsetof(NTNotificationsForCI_t, AlertType), offsetof(NTNotificationsForCI_t, AlertCriteria), offsetof(NTNotificationsForCI_t, TokenValList), offsetof(NTNotificationsForCI_t, Description), offsetof(NTNotificationsForCI_t, DetectedTimeUTC), offsetof(NTNotificationsForCI_t, DetectedTime), offsetof(NTNotificationsForCI_t, XmlCol)})),
    ZELDB_PROBE(RssChannel, 1007, ({offsetof(RssChannel_t, channelID), offsetof(RssChannel_t, title), offsetof(RssChannel_t, feedLocation), offsetof(RssChannel_t, language), offsetof(RssChannel_t, refCount), offsetof(RssChannel_t, publish), offsetof(RssChannel_t, feedCount), offsetof(RssChannel_t, oldestTime)})),
    ZELDB_PROBE(RssItem, 1008, ({offsetof(RssItem_t, title), offsetof(RssItem_t, link), offsetof(RssItem_t, source), offsetof(RssItem_t, description), offsetof(RssItem_t, channelID), offsetof(RssItem_t, externID), offsetof(RssItem_t, filter), offsetof(RssItem_t, status), offsetof(RssItem_t, triggerTime)})),
    ZELDB_PROBE(APP_Firewall, 60, ({offsetof(APP_Firewall_t, id), offsetof(APP_Firewall_t, clientId), offsetof(APP_Firewall_t, clientGroupId), offsetof(APP_Firewall_t, forClientId), offsetof(APP_Firewall_t, forClientGroupId), offsetof(APP_Firewall_t, restrictionType), offsetof(APP_Firewall_t, flag)})),
    ZELDB_PROBE(APP_FWPortRange, 61, ({offsetof(APP_FWPortRange_t, id), offsetof(APP_FWPortRange_t, clientId), offsetof(APP_FWPortRange_t, clientGroupId), offsetof(APP_FWPortRange_t, startPort), offsetof(APP_FWPortRange_t, endPort)})),
    ZELDB_PROBE(App_FWOutGoingRoutes, 64, ({offsetof(App_FWOutGoingRoutes_t, id), offsetof(App_FWOutGoingRoutes_t, clientId), offsetof(App_FWOutGoingRoutes_t, clientGroupId), offsetof(App_FWOutGoingRoutes_t, forClientId), offsetof(App_FWOutGoingRoutes_t, forClientGroupId), offsetof(App_FWOutGoingRoutes_t, fwOutGoingRouteOptions), offsetof(App_FWOutGoingRoutes_t, flag)})),
    ZELDB_PROBE(App_FirewallOptions, 65, ({offsetof(App_FirewallOptions_t, id), offsetof(App_FirewallOptions_t, clientId), offsetof(App_FirewallOptions_t, clientGroupId), offsetof(App_FirewallOptions_t, isDMZ), offsetof(App_FirewallOptions_t, tunnelconnectionPort), offsetof(App_FirewallOptions_t, keepAliveSeconds), offsetof(App_FirewallOptions_t, tunnelInitSeconds), offsetof(App_FirewallOptions_t, foreceSSL), offsetof(App_FirewallOptions_t, lockDown), offsetof(App_FirewallOptions_t, bindOpenPortsOnly), offsetof(App_FirewallOptions_t, isRoamingClient), offsetof(App_FirewallOptions_t, extendedProperties), offsetof(App_FirewallOptions_t, flag)})),
    ZELDB_PROBE(APP_NetworkThrottle, 66, ({offsetof(APP_NetworkThrottle_t, id), offsetof(APP_NetworkThrottle_t, clientId), offsetof(APP_NetworkThrottle_t, clientGroupId), offsetof(APP_NetworkThrottle_t, forClientId), offsetof(APP_NetworkThrottle_t, forClientGroupId)})),
    ZELDB_PROBE(APP_NetworkThrottleOptions, 67, ({offsetof(APP_NetworkThrottleOptions_t, id), offsetof(APP_NetworkThrottleOptions_t, clientId), offsetof(APP_NetworkThrottleOptions_t, clientGroupId), offsetof(APP_NetworkThrottleOptions_t, NetworkThrottleOptions)})),
    ZELDB_PROBE(App_FWTrivialConfig, 97, ({offsetof(App_FWTrivialConfig_t, id), offsetof(App_FWTrivialConfig_t, clientId), offsetof(App_FWTrivialConfig_t, clientGroupId), offsetof(App_FWTrivialConfig_t, isTrivialConfig), offsetof(App_FWTrivialConfig_t, networkWithHX), offsetof(App_FWTrivialConfig_t, connectionWithHX), offsetof(App_FWTrivialConfig_t, proxyClientIdHX), offsetof(App_FWTrivialConfig_t, networkWithMA), offsetof(App_FWTrivialConfig_t, connectionWithMA), offsetof(App_FWTrivialConfig_t, proxyClientIdMA)})),
    ZELDB_PROBE(APP_FirewallTPPM, 100, ({offsetof(APP_FirewallTPPM_t, id), offsetof(APP_FirewallTPPM_t, tppmType), offsetof(APP_FirewallTPPM_t, fromEntityType), offsetof(APP_FirewallTPPM_t, fromEntityId), offsetof(APP_FirewallTPPM_t, fromPortNumber), offsetof(APP_FirewallTPPM_t, toEntityType), offsetof(APP_FirewallTPPM_t, toEntityId), offsetof(APP_FirewallTPPM_t, toPortNumber), offsetof(APP_FirewallTPPM_t, status), offsetof(APP_FirewallTPPM_t, tppmParams)})),
    ZELDB_PROBE(APP_FirewallTopology, 122, ({offsetof(APP_FirewallTopology_t, topologyId), offsetof(APP_FirewallTopology_t, topologyName), offsetof(APP_FirewallTopology_t, description), offsetof(APP_FirewallTopology_t, topologyType), offsetof(APP_FirewallTopology_t, created), offsetof(APP_FirewallTopology_t, modified), offsetof(APP_FirewallTopology_t, extendedProperties), offsetof(APP_FirewallTopology_t, flag)})),
    ZELDB_PROBE(APP_FirewallTopologyAssoc, 123, ({offsetof(APP_FirewallTopologyAssoc_t, topologyId), offsetof(APP_FirewallTopologyAssoc_t, groupId), offsetof(APP_FirewallTopologyAssoc_t, fwGroupType)})),
    ZELDB_PROBE(APP_SmartTopologyClientAssoc, 127, ({offsetof(APP_SmartTopologyClientAssoc_t, topologyId), offsetof(APP_SmartTopologyClientAssoc_t, clientId), offsetof(APP_SmartTopologyClientAssoc_t, forClientId), offsetof(APP_SmartTopologyClientAssoc_t, restrictionType)})),
    ZELDB_PROBE(App_FirewallSecurity, 124, ({offsetof(App_FirewallSecurity_t, id), offsetof(App_FirewallSecurity_t, srvClientId), offsetof(App_FirewallSecurity_t, srvClientGroupId), offsetof(App_FirewallSecurity_t, clntClientId), offsetof(App_FirewallSecurity_t, clntClientGroupId), offsetof(App_FirewallSecurity_t, securityType), offsetof(App_FirewallSecurity_t, created), offsetof(App_FirewallSecurity_t, modified), offsetof(App_FirewallSecurity_t, flag)})),
    ZELDB_PROBE(APP_FirewallVpnClient, 125, ({offsetof(APP_FirewallVpnClient_t, id), offsetof(APP_FirewallVpnClient_t, clientId), offsetof(APP_FirewallVpnClient_t, clientGroupId), offsetof(APP_FirewallVpnClient_t, pattern), offsetof(APP_FirewallVpnClient_t, resolvable), offsetof(APP_FirewallVpnClient_t, connectDirectly), offsetof(APP_FirewallVpnClient_t, routerClientId), offsetof(APP_FirewallVpnClient_t, routerClientGroupId), offsetof(APP_FirewallVpnClient_t, created), offsetof(APP_FirewallVpnClient_t, modified), offsetof(APP_FirewallVpnClient_t, flag)})),
    ZELDB_PROBE(APP_FirewallVpnRouter, 126, ({offsetof(APP_FirewallVpnRouter_t, id), offsetof(APP_FirewallVpnRouter_t, routerClientId), offsetof(APP_FirewallVpnRouter_t, routerClientGroupId), offsetof(APP_FirewallVpnRouter_t, routerRules), offsetof(APP_FirewallVpnRouter_t, ruleType), offsetof(APP_FirewallVpnRouter_t, created), offsetof(APP_FirewallVpnRouter_t, modified), offsetof(APP_FirewallVpnRouter_t, flag)})),
    ZELDB_PROBE(APP_FirewallRemoteAccess, 128, ({offsetof(APP_FirewallRemoteAccess_t, id), offsetof(APP_FirewallRemoteAccess_t, clientId), offsetof(APP_FirewallRemoteAccess_t, clientGroupId), offsetof(APP_FirewallRemoteAccess_t, remoteAccessRules), offsetof(APP_FirewallRemoteAccess_t, created), offsetof(APP_FirewallRemoteAccess_t, modified), offsetof(APP_FirewallRemoteAccess_t, flag)})),
    ZELDB_PROBE(APP_VpnConnections, 130, ({offsetof(APP_VpnConnections_t, id), offsetof(APP_VpnConnections_t, connectionGUID), offsetof(APP_VpnConnections_t, userId), offsetof(APP_VpnConnections_t, clientId), offsetof(APP_VpnConnections_t, routerId), offsetof(APP_VpnConnections_t, targetName), offsetof(APP_VpnConnections_t, targetPort), offsetof(APP_VpnConnections_t, status), offsetof(APP_VpnConnections_t, created)})),
    ZELDB_PROBE(App_ClientCerts, 101, ({offsetof(App_ClientCerts_t, certId), offsetof(App_ClientCerts_t, clientId), offsetof(App_ClientCerts_t, authority), offsetof(App_ClientCerts_t, created), offsetof(App_ClientCerts_t, expiration), offsetof(App_ClientCerts_t, status), offsetof(App_ClientCerts_t, origRKId)})),
    ZELDB_PROBE(App_CACerts, 102, ({offsetof(App_CACerts_t, id), offsetof(App_CACerts_t, certId), offsetof(App_CACerts_t, cert), offsetof(App_CACerts_t, certKey)})),
    ZELDB_PROBE(App_ExeBinWhiteList, 161, ({offsetof(App_ExeBinWhiteList_t, BinId), offsetof(App_ExeBinWhiteList_t, BinName), offsetof(App_ExeBinWhiteList_t, BinPlatformFlags)}), ZELDB_PROBE_MEMBER(App_ExeBinWhiteList, m_uColumnReserve_BinName)),
    ZELDB_PROBE(App_ClientAccessControl, 162, ({offsetof(App_ClientAccessControl_t, PrivilegedClientId), offsetof(App_ClientAccessControl_t, AccessedClientId), offsetof(App_ClientAccessControl_t, CreationTime), offsetof(App_ClientAccessControl_t, InsertedBy), offsetof(App_ClientAccessControl_t, id), offsetof(App_ClientAccessControl_t, remoteProcessName), offsetof(App_ClientAccessControl_t, accessType)})),
    ZELDB_PROBE(App_HTTPProxySettings, 165, ({offsetof(App_HTTPProxySettings_t, id), offsetof(App_HTTPProxySettings_t, clientId), offsetof(App_HTTPProxySettings_t, clientGroupId), offsetof(App_HTTPProxySettings_t, hostname), offsetof(App_HTTPProxySettings_t, port), offsetof(App_HTTPProxySettings_t, proxyType), offsetof(App_HTTPProxySettings_t, credAssocId), offsetof(App_HTTPProxySettings_t, proxyBypassList)})),
    ZELDB_PROBE(ArchPipeline, 632, ({offsetof(ArchPipeline_t, id), offsetof(ArchPipeline_t, srcClientId), offsetof(ArchPipeline_t, srcInterface), offsetof(ArchPipeline_t, destClientId), offsetof(ArchPipeline_t, destInterface), offsetof(ArchPipeline_t, useCount_h), offsetof(ArchPipeline_t, useCount_l), offsetof(ArchPipeline_t, isActive), offsetof(ArchPipeline_t, srcIP), offsetof(ArchPipeline_t, destIP), offsetof(ArchPipeline_t, srcGroupId), offsetof(ArchPipeline_t, destGroupId), offsetof(ArchPipeline_t, flags)})),
    ZELDB_PROBE(ArchPipelineJobList, 633, ({offsetof(ArchPipelineJobList_t, id), offsetof(ArchPipelineJobList_t, jobId), offsetof(ArchPipelineJobList_t, ranVikId), offsetof(ArchPipelineJobList_t, count)})),
    ZELDB_PROBE(ArchPipeConfig, 634, ({offsetof(ArchPipeConfig_t, appNumber), offsetof(ArchPipeConfig_t, compressWhere), offsetof(ArchPipeConfig_t, numNWAgents), offsetof(ArchPipeConfig_t, NWWriteSpeed)})),
    ZELDB_PROBE(ArchPipelineFirewall, 635, ({offsetof(ArchPipelineFirewall_t, srcClientId), offsetof(ArchPipelineFirewall_t, srcInterface), offsetof(ArchPipelineFirewall_t, destClientId), offsetof(ArchPipelineFirewall_t, destInterface), offsetof(ArchPipelineFirewall_t, created), offsetof(ArchPipelineFirewall_t, modified), offsetof(ArchPipelineFirewall_t, archPipelineId)})),
    ZELDB_PROBE(App_Plan, 515, ({offsetof(App_Plan_t, id), offsetof(App_Plan_t, name), offsetof(App_Plan_t, GUID), offsetof(App_Plan_t, type), offsetof(App_Plan_t, subType), offsetof(App_Plan_t, pclass), offsetof(App_Plan_t, ownerId), offsetof(App_Plan_t, created), offsetof(App_Plan_t, modified), offsetof(App_Plan_t, origRKId), offsetof(App_Plan_t, flag), offsetof(App_Plan_t, description)})),
    ZELDB_PROBE(App_PlanProp, 516, ({offsetof(App_PlanProp_t, id), offsetof(App_PlanProp_t, componentNameId), offsetof(App_PlanProp_t, attrName), offsetof(App_PlanProp_t, attrType), offsetof(App_PlanProp_t, attrVal), offsetof(App_PlanProp_t, created), offsetof(App_PlanProp_t, modified)})),
    ZELDB_PROBE(App_PlanEntity, 517, ({offsetof(App_PlanEntity_t, id), offsetof(App_PlanEntity_t, entityId), offsetof(App_PlanEntity_t, category), offsetof(App_PlanEntity_t, name), offsetof(App_PlanEntity_t, type), offsetof(App_PlanEntity_t, flag), offsetof(App_PlanEntity_t, linkedTo), offsetof(App_PlanEntity_t, displayNameId)})),
    ZELDB_PROBE(App_PlanEntityRule, 518, ({offsetof(App_PlanEntityRule_t, ruleId), offsetof(App_PlanEntityRule_t, ruleName), offsetof(App_PlanEntityRule_t, planId), offsetof(App_PlanEntityRule_t, rules), offsetof(App_PlanEntityRule_t, summary), offsetof(App_PlanEntityRule_t, flag), offsetof(App_PlanEntityRule_t, created), offsetof(App_PlanEntityRule_t, modified)})),
    ZELDB_PROBE(App_PlanRule, 158, ({offsetof(App_PlanRule_t, ruleId), offsetof(App_PlanRule_t, ruleName), offsetof(App_PlanRule_t, summary), offsetof(App_PlanRule_t, regionIds), offsetof(App_PlanRule_t, clientGroupId), offsetof(App_PlanRule_t, planIds), offsetof(App_PlanRule_t, storagePolicyId), offsetof(App_PlanRule_t, storagePoolId), offsetof(App_PlanRule_t, RetentionPeriod), offsetof(App_PlanRule_t, flag), offsetof(App_PlanRule_t, created), offsetof(App_PlanRule_t, modified), offsetof(App_PlanRule_t, extendedRule), offsetof(App_PlanRule_t, agentTypeIds)})),
    ZELDB_PROBE(App_PlanDeferredEntityAssoc, 159, ({offsetof(App_PlanDeferredEntityAssoc_t, id), offsetof(App_PlanDeferredEntityAssoc_t, entityId), offsetof(App_PlanDeferredEntityAssoc_t, entityType), offsetof(App_PlanDeferredEntityAssoc_t, planId), offsetof(App_PlanDeferredEntityAssoc_t, userId), offsetof(App_PlanDeferredEntityAssoc_t, flags), offsetof(App_PlanDeferredEntityAssoc_t, created), offsetof(App_PlanDeferredEntityAssoc_t, modified)})),
    ZELDB_PROBE(App_CloudVendorInfo, 134, ({offsetof(App_CloudVendorInfo_t, Id), offsetof(App_CloudVendorInfo_t, VendorName), offsetof(App_CloudVendorInfo_t, Description)})),
    ZELDB_PROBE(App_CloudVendorRegion, 135, ({offsetof(App_CloudVendorRegion_t, Id), offsetof(App_CloudVendorRegion_t, VendorId), offsetof(App_CloudVendorRegion_t, RegionName), offsetof(App_CloudVendorRegion_t, RegionCode)})),
    ZELDB_PROBE(App_CloudVendorZone, 136, ({offsetof(App_CloudVendorZone_t, Id), offsetof(App_CloudVendorZone_t, RegionId), offsetof(App_CloudVendorZone_t, ZoneName)})),
    ZELDB_PROBE(App_Region, 155, ({offsetof(App_Region_t, id), offsetof(App_Region_t, name), offsetof(App_Region_t, flags), offsetof(App_Region_t, created), offsetof(App_Region_t, modified), offsetof(App_Region_t, regionGuid), offsetof(App_Region_t, displayName), offsetof(App_Region_t, locNameId), offsetof(App_Region_t, locDisplayNameId)})),
    ZELDB_PROBE(App_Zone, 156, ({offsetof(App_Zone_t, id), offsetof(App_Zone_t, name), offsetof(App_Zone_t, latitude), offsetof(App_Zone_t, longitude), offsetof(App_Zone_t, flags), offsetof(App_Zone_t, city), offsetof(App_Zone_t, state), offsetof(App_Zone_t, country), offsetof(App_Zone_t, continent), offsetof(App_Zone_t, created), offsetof(App_Zone_t, modified), offsetof(App_Zone_t, zoneGuid), offsetof(App_Zone_t, address), offsetof(App_Zone_t, locNameId), offsetof(App_Zone_t, locCityId), offsetof(App_Zone_t, locStateId), offsetof(App_Zone_t, locCountryId), offsetof(App_Zone_t, locContinentId)})),
    ZELDB_PROBE(App_RegionZoneAssoc, 157, ({offsetof(App_RegionZoneAssoc_t, id), offsetof(App_RegionZoneAssoc_t, regionId), offsetof(App_RegionZoneAssoc_t, zoneRegionId), offsetof(App_RegionZoneAssoc_t, isRegion)})),
    ZELDB_PROBE(APP_OpWindowRule, 33, ({offsetof(APP_OpWindowRule_t, id), offsetof(APP_OpWindowRule_t, clientId), offsetof(APP_OpWindowRule_t, appTypeId), offsetof(APP_OpWindowRule_t, opType), offsetof(APP_OpWindowRule_t, daysOfWeek), offsetof(APP_OpWindowRule_t, startTime), offsetof(APP_OpWindowRule_t, endTime), offsetof(APP_OpWindowRule_t, enable), offsetof(APP_OpWindowRule_t, description), offsetof(APP_OpWindowRule_t, utilization), offsetof(APP_OpWindowRule_t, clientGroupId), offsetof(APP_OpWindowRule_t, instanceId), offsetof(APP_OpWindowRule_t, backupsetId), offsetof(APP_OpWindowRule_t, subclientId), offsetof(APP_OpWindowRule_t, startDate), offsetof(APP_OpWindowRule_t, endDate), offsetof(APP_OpWindowRule_t, schedulePolicyId), offsetof(APP_OpWindowRule_t, weekOfTheMonth), offsetof(APP_OpWindowRule_t, doNotSubmitJob)})),
    ZELDB_PROBE(APP_JobErrorDecisionRule, 87, ({offsetof(APP_JobErrorDecisionRule_t, id), offsetof(APP_JobErrorDecisionRule_t, EntityId), offsetof(APP_JobErrorDecisionRule_t, EntityType), offsetof(APP_JobErrorDecisionRule_t, AppEntityType), offsetof(APP_JobErrorDecisionRule_t, AppTypeId), offsetof(APP_JobErrorDecisionRule_t, isEnabled), offsetof(APP_JobErrorDecisionRule_t, decisionRule)})),
    ZELDB_PROBE(App_Policy, 149, ({offsetof(App_Policy_t, id), offsetof(App_Policy_t, name), offsetof(App_Policy_t, GUID), offsetof(App_Policy_t, type), offsetof(App_Policy_t, created), offsetof(App_Policy_t, modified), offsetof(App_Policy_t, origRKId), offsetof(App_Policy_t, flag), offsetof(App_Policy_t, description)})),
    ZELDB_PROBE(App_PolicyProp, 150, ({offsetof(App_PolicyProp_t, id), offsetof(App_PolicyProp_t, componentNameId), offsetof(App_PolicyProp_t, attrName), offsetof(App_PolicyProp_t, attrType), offsetof(App_PolicyProp_t, attrVal), offsetof(App_PolicyProp_t, created), offsetof(App_PolicyProp_t, modified)})),
    ZELDB_PROBE(APP_SubclientPolicyAssoc, 151, ({offsetof(APP_SubclientPolicyAssoc_t, id), offsetof(APP_SubclientPolicyAssoc_t, scpId), offsetof(APP_SubclientPolicyAssoc_t, ranvikId), offsetof(APP_SubclientPolicyAssoc_t, entityType), offsetof(APP_SubclientPolicyAssoc_t, entityId), offsetof(APP_SubclientPolicyAssoc_t, flags)})),
    ZELDB_PROBE(APP_MobilePolicy, 78, ({offsetof(APP_MobilePolicy_t, mobilePolicyId), offsetof(APP_MobilePolicy_t, mobilePolicyName), offsetof(APP_MobilePolicy_t, flag), offsetof(APP_MobilePolicy_t, created), offsetof(APP_MobilePolicy_t, modified), offsetof(APP_MobilePolicy_t, description)})),
    ZELDB_PROBE(APP_MobilePolicyProp, 79, ({offsetof(APP_MobilePolicyProp_t, id), offsetof(APP_MobilePolicyProp_t, componentId), offsetof(APP_MobilePolicyProp_t, attrName), offsetof(APP_MobilePolicyProp_t, dataType), offsetof(APP_MobilePolicyProp_t, longVal), offsetof(APP_MobilePolicyProp_t, xmlVal), offsetof(APP_MobilePolicyProp_t, stringVal), offsetof(APP_MobilePolicyProp_t, created), offsetof(APP_MobilePolicyProp_t, modified)})),
    ZELDB_PROBE(APP_ConfigurationPolicy, 519, ({offsetof(APP_ConfigurationPolicy_t, policyId), offsetof(APP_ConfigurationPolicy_t, policyName), offsetof(APP_ConfigurationPolicy_t, policyType), offsetof(APP_ConfigurationPolicy_t, appTypeId), offsetof(APP_ConfigurationPolicy_t, ownerId), offsetof(APP_ConfigurationPolicy_t, created), offsetof(APP_ConfigurationPolicy_t, modified), offsetof(APP_ConfigurationPolicy_t, flags), offsetof(APP_ConfigurationPolicy_t, status)})),
    ZELDB_PROBE(APP_ConfigurationPolicyDetails, 521, ({offsetof(APP_ConfigurationPolicyDetails_t, id), offsetof(APP_ConfigurationPolicyDetails_t, componentNameId), offsetof(APP_ConfigurationPolicyDetails_t, detailType), offsetof(APP_ConfigurationPolicyDetails_t, policyDetails), offsetof(APP_ConfigurationPolicyDetails_t, created), offsetof(APP_ConfigurationPolicyDetails_t, modified)})),
    ZELDB_PROBE(APP_EmailConfigPolicyAssoc, 520, ({offsetof(APP_EmailConfigPolicyAssoc_t, assocId), offsetof(APP_EmailConfigPolicyAssoc_t, userGuid), offsetof(APP_EmailConfigPolicyAssoc_t, displayName), offsetof(APP_EmailConfigPolicyAssoc_t, aliasName), offsetof(APP_EmailConfigPolicyAssoc_t, smtpAdrress), offsetof(APP_EmailConfigPolicyAssoc_t, databaseName), offsetof(APP_EmailConfigPolicyAssoc_t, exchangeServer), offsetof(APP_EmailConfigPolicyAssoc_t, discoverByType), offsetof(APP_EmailConfigPolicyAssoc_t, isAutoDiscovered), offsetof(APP_EmailConfigPolicyAssoc_t, mailBoxType), offsetof(APP_EmailConfigPolicyAssoc_t, clientId), offsetof(APP_EmailConfigPolicyAssoc_t, backupsetId), offsetof(APP_EmailConfigPolicyAssoc_t, subClientId), offsetof(APP_EmailConfigPolicyAssoc_t, adGroupName), offsetof(APP_EmailConfigPolicyAssoc_t, autoDiscover), offsetof(APP_EmailConfigPolicyAssoc_t, ownerId), offsetof(APP_EmailConfigPolicyAssoc_t, created), offsetof(APP_EmailConfigPolicyAssoc_t, modified), offsetof(APP_EmailConfigPolicyAssoc_t, flags), offsetof(APP_EmailConfigPolicyAssoc_t, status), offsetof(APP_EmailConfigPolicyAssoc_t, deleted), offsetof(APP_EmailConfigPolicyAssoc_t, coreId), offsetof(APP_EmailConfigPolicyAssoc_t, password), offsetof(APP_EmailConfigPolicyAssoc_t, mailBoxSize), offsetof(APP_EmailConfigPolicyAssoc_t, description), offsetof(APP_EmailConfigPolicyAssoc_t, planId), offsetof(APP_EmailConfigPolicyAssoc_t, objectGuid), offsetof(APP_EmailConfigPolicyAssoc_t, azureGuid), offsetof(APP_EmailConfigPolicyAssoc_t, immutableId), offsetof(APP_EmailConfigPolicyAssoc_t, exchangeVersion), offsetof(APP_EmailConfigPolicyAssoc_t, discoveryVersion), offsetof(APP_EmailConfigPolicyAssoc_t, msExchRecipientTypeDetails), offsetof(APP_EmailConfigPolicyAssoc_t, backupReferenceTime), offsetof(APP_EmailConfigPolicyAssoc_t, numberOfEmails), offsetof(APP_EmailConfigPolicyAssoc_t, idxCollectionTime)})),
    ZELDB_PROBE(APP_EmailConfigPolicies, 522, ({offsetof(APP_EmailConfigPolicies_t, assocId), offsetof(APP_EmailConfigPolicies_t, componentNameId), offsetof(APP_EmailConfigPolicies_t, policyType), offsetof(APP_EmailConfigPolicies_t, policyId), offsetof(APP_EmailConfigPolicies_t, created), offsetof(APP_EmailConfigPolicies_t, modified), offsetof(APP_EmailConfigPolicies_t, rkpId)})),
    ZELDB_PROBE(APP_EmailRoridezOdeviMailBoxProperties, 542, ({offsetof(APP_EmailRoridezOdeviMailBoxProperties_t, id), offsetof(APP_EmailRoridezOdeviMailBoxProperties_t, componentNameId), offsetof(APP_EmailRoridezOdeviMailBoxProperties_t, attrName), offsetof(APP_EmailRoridezOdeviMailBoxProperties_t, attrType), offsetof(APP_EmailRoridezOdeviMailBoxProperties_t, attrVal), offsetof(APP_EmailRoridezOdeviMailBoxProperties_t, created), offsetof(APP_EmailRoridezOdeviMailBoxProperties_t, modified)})),
    ZELDB_PROBE_BINDING(QRJobVolumeHistory, 235),
    ZELDB_PROBE_BINDING(QRDevice, 563),
    ZELDB_PROBE_BINDING(QRPhysicalVolume, 564),
    ZELDB_PROBE_BINDING(QRPhysicalDevice, 565),
    ZELDB_PROBE_BINDING(QREVHistoryName, 566),
    ZELDB_PROBE_BINDING(QRSnapEngineInfo, 567),
    ZELDB_PROBE_BINDING(QRVolSnapParams, 568),
    ZELDB_PROBE_BINDING(QRMountPoint, 569),
    ZELDB_PROBE_BINDING(QRScratchPool, 570),
    ZELDB_PROBE_BINDING(QRPolicy, 571),
    ZELDB_PROBE_BINDING(QRScratchVolume, 572),
    ZELDB_PROBE_BINDING(QRVolume, 573),
    ZELDB_PROBE_BINDING(QRApplicationDirs, 574),
    ZELDB_PROBE_BINDING(QRFile, 575),
    ZELDB_PROBE_BINDING(QRUserApplicationDef, 576),
    ZELDB_PROBE_BINDING(QRSubclientQRVolumes, 577),
    ZELDB_PROBE_BINDING(QRFLRApplication, 578),
    ZELDB_PROBE_BINDING(QRFLRConsistencyPoint, 579),
    ZELDB_PROBE_BINDING(QRFLRSnapshot, 580),
    ZELDB_PROBE_BINDING(QRFLRSnapPair, 581),
    ZELDB_PROBE_BINDING(QRFLRSnapMountPoint, 582),
    ZELDB_PROBE_BINDING(QRFLRSnapNetworkShare, 583),
    ZELDB_PROBE_BINDING(MMRPStoreConfig, 391),
    ZELDB_PROBE_BINDING(BlrPair, 392),
    ZELDB_PROBE_BINDING(MMRPStoreProp, 396),
    ZELDB_PROBE_BINDING(APP_VSAReplication, 1047),
    ZELDB_PROBE_BINDING(APP_VSAReplicationProp, 1048),
    ZELDB_PROBE_BINDING(APP_LiveSyncReplication, 1049),
    ZELDB_PROBE_BINDING(BlrDisk, 1050),
    ZELDB_PROBE_BINDING(BlrPairProperties, 1051),
    ZELDB_PROBE_BINDING(BlrBootVM, 1052),
    ZELDB_PROBE_BINDING(BlrBootDisk, 1053),
    ZELDB_PROBE_BINDING(BlrParentAppMap, 1054),
    ZELDB_PROBE_BINDING(SRFiler, 1078),
    ZELDB_PROBE_BINDING(SRInfo, 1079),
    ZELDB_PROBE_BINDING(SRProperties, 1080),
    ZELDB_PROBE_BINDING(BlrPairStats, 1100),
}};
// clang-format on
