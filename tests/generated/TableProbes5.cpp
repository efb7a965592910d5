// Generated from schema/ (subsystems 20 to 33) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// Compiler-given sizes and offsets of generated tables, for the catalogue test.

#include "support/TableProbe.h"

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
