// Generated from schema/ (subsystems 17 to 33) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// Compiler-given sizes and offsets of generated tables, for the catalogue test.

#include "support/TableProbe.h"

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
#include "Db/Tbl/APP_VMProp"
#include "Db/Tbl/APP_VMBackupSet"
#include "Db/Tbl/App_VirtualAppJobStats"
#include "Db/Tbl/App_VirtualApp"
#include "Db/Tbl/App_VirtualAppProp"
#include "Db/Tbl/App_VirtualLab"
#include "Db/Tbl/App_VirtualLabProp"
#include "Db/Tbl/APP_Container"
#include "Db/Tbl/APP_ContainerProp"
#include "Db/Tbl/App_CloudSnapshot"
#include "Db/Tbl/App_ReplicationGroup"
#include "Db/Tbl/App_ReplicationGroupProp"
#include "Db/Tbl/App_ReplicationGroupAssociation"
#include "Db/Tbl/APP_VMDataCenter"
#include "Db/Tbl/APP_VMHost"
#include "Db/Tbl/APP_VM"
#include "Db/Tbl/APP_VMDataCenterMap"
#include "Db/Tbl/APP_VMDataStore"
#include "Db/Tbl/VMHostToDataStores"
#include "Db/Tbl/App_VmSnapShot"
#include "Db/Tbl/App_VmAllocationPolicy"
#include "Db/Tbl/App_VMAllocationPolicyProp"
#include "Db/Tbl/App_VMKeyPairs"
#include "Db/Tbl/App_VMSecurityGroups"
#include "Db/Tbl/App_VMInstanceTypes"
#include "Db/Tbl/APP_VMToDataStores"

// The bindings are not standard-layout; their single base makes offsetof well defined.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// clang-format off
static const TableProbes probes{{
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
    ZELDB_PROBE_BINDING(APP_VMProp, 237),
    ZELDB_PROBE_BINDING(APP_VMBackupSet, 238),
    ZELDB_PROBE_BINDING(App_VirtualAppJobStats, 261),
    ZELDB_PROBE_BINDING(App_VirtualApp, 523),
    ZELDB_PROBE_BINDING(App_VirtualAppProp, 524),
    ZELDB_PROBE_BINDING(App_VirtualLab, 525),
    ZELDB_PROBE_BINDING(App_VirtualLabProp, 526),
    ZELDB_PROBE_BINDING(APP_Container, 527),
    ZELDB_PROBE_BINDING(APP_ContainerProp, 528),
    ZELDB_PROBE_BINDING(App_CloudSnapshot, 531),
    ZELDB_PROBE_BINDING(App_ReplicationGroup, 544),
    ZELDB_PROBE_BINDING(App_ReplicationGroupProp, 545),
    ZELDB_PROBE_BINDING(App_ReplicationGroupAssociation, 548),
    ZELDB_PROBE_BINDING(APP_VMDataCenter, 1009),
    ZELDB_PROBE_BINDING(APP_VMHost, 1010),
    ZELDB_PROBE_BINDING(APP_VM, 1011),
    ZELDB_PROBE_BINDING(APP_VMDataCenterMap, 1012),
    ZELDB_PROBE_BINDING(APP_VMDataStore, 1013),
    ZELDB_PROBE_BINDING(VMHostToDataStores, 1014),
    ZELDB_PROBE_BINDING(App_VmSnapShot, 1015),
    ZELDB_PROBE_BINDING(App_VmAllocationPolicy, 1016),
    ZELDB_PROBE_BINDING(App_VMAllocationPolicyProp, 1017),
    ZELDB_PROBE_BINDING(App_VMKeyPairs, 1018),
    ZELDB_PROBE_BINDING(App_VMSecurityGroups, 1019),
    ZELDB_PROBE_BINDING(App_VMInstanceTypes, 1020),
    ZELDB_PROBE_BINDING(APP_VMToDataStores, 1021),
}};
// clang-format on
