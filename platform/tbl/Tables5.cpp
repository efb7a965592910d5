// Generated from schema/ (subsystems 20 to 24) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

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
#include "Db/Tbl/APP_WorkQueueRequest"
#include "Db/Tbl/APP_XMLRequestInfo"
#include "Db/Tbl/APP_MessageCacheRequests"
#include "Db/Tbl/AppMapXmlMsgToSP"
#include "Db/Tbl/CT_EnableHXDbChangeTracking"
#include "Db/Tbl/CT_CacheAssociations"
#include "Db/Tbl/CT_CachePropertyAssociations"
#include "Db/Tbl/CT_ClientProperties"
#include "Db/Tbl/APP_TriggerRows"
#include "Db/Tbl/APP_CLTTriggerRows"
#include "Db/Tbl/APP_SkipTriggerOnProperty"
#include "Db/Tbl/APP_RKSXMLMapping"
#include "Db/Tbl/APP_RKSApplicationDelAudit"
#include "Db/Tbl/APP_RKSTriggerRows"
#include "Db/Tbl/APP_RKSUpdateXMLRows"
#include "Db/Tbl/APP_RKSWorkQueueAudit"
#include "Db/Tbl/App_Entity"
#include "Db/Tbl/App_EntityParentAssociation"
#include "Db/Tbl/APP_EntityDetails"
#include "Db/Tbl/APP_EntityExtendedProp"
#include "Db/Tbl/APP_Folders"
#include "Db/Tbl/App_FolderEntities"
#include "Db/Tbl/APP_QuickRunTools"
#include "Db/Tbl/APP_QuickRunToolAssoc"
#include "Db/Tbl/APP_DBQueryData"
#include "Db/Tbl/APP_DBQueryParamData"
#include "Db/Tbl/App_ShortUrl"
#include "Db/Tbl/APP_JobCtrlFilter"
#include "Db/Tbl/MMTempDeletedAF"
#include "Db/Tbl/MMTempDeletedAFPruningLogs"
#include "Db/Tbl/MMDeletedArchFileTracking"
#include "Db/Tbl/MMDataToPruneForDDB"
#include "Db/Tbl/MMTmpPruneAFileRKIdCopyIdSIDBKeys"
#include "Db/Tbl/MMAdminJob"
#include "Db/Tbl/MMVolReconTask"
#include "Db/Tbl/MMLibVolReconTask"
#include "Db/Tbl/MMLibVolReconTaskResult"
#include "Db/Tbl/MMVolReconChunkList"
#include "Db/Tbl/MMVolReconSIPrimary"
#include "Db/Tbl/MMVolReconSISecondary"
#include "Db/Tbl/MMDataTransferRequest"
#include "Db/Tbl/MMDataTransferStreams"
#include "Db/Tbl/MMDataTransferStreamToFiles"
#include "Db/Tbl/MMSIDBSubStoreToTransferStream"
#include "Db/Tbl/MMMountPathMove"
#include "Db/Tbl/MMMountPathMoveBatches"
#include "Db/Tbl/MMMPMovePhaseToVolume"
#include "Db/Tbl/MMVMPowerMgmtReq"
#include "Db/Tbl/MMPowerMgmtHost"
#include "Db/Tbl/MMPowerMgmtJobToVMMap"
#include "Db/Tbl/MMStoragePoolClientGroupAssociation"
#include "Db/Tbl/MMHybridCloudMapping"
#include "Db/Tbl/MMCloudVolCacheMountPath"
#include "Db/Tbl/MMTaskType"
#include "Db/Tbl/MMTask"
#include "Db/Tbl/MMEntityAction"
#include "Db/Tbl/MMCounterIncrHistory"

DBPLATFORM_TABLE(NTmessages)
DBPLATFORM_TABLE(NTSpoolQueue)
DBPLATFORM_TABLE(NTmessageHistory)
DBPLATFORM_TABLE(NTmessageTracking)
DBPLATFORM_TABLE(NTattachedFiles)
DBPLATFORM_TABLE(NTRomsQueue)
DBPLATFORM_TABLE(App_EmailTemplateToken)
DBPLATFORM_TABLE(App_EmailTemplateType)
DBPLATFORM_TABLE(App_EmailTemplateType_Token_Map)
DBPLATFORM_TABLE(App_EmailTemplate)
DBPLATFORM_TABLE(App_EmailTemplateProp)
DBPLATFORM_TABLE(RanvikPopupNotifications)
DBPLATFORM_TABLE(App_NotificationSubscription)
DBPLATFORM_TABLE(App_MobilePushNotificationSubscription)
DBPLATFORM_TABLE(NTLiveFeedsMessageHistory)
DBPLATFORM_TABLE(NTLiveFeedsStatus)
DBPLATFORM_TABLE(NTNotificationsForCI)
DBPLATFORM_TABLE(RssChannel)
DBPLATFORM_TABLE(RssItem)
DBPLATFORM_TABLE(APP_Firewall)
DBPLATFORM_TABLE(APP_FWPortRange)
DBPLATFORM_TABLE(App_FWOutGoingRoutes)
DBPLATFORM_TABLE(App_FirewallOptions)
DBPLATFORM_TABLE(APP_NetworkThrottle)
DBPLATFORM_TABLE(APP_NetworkThrottleOptions)
DBPLATFORM_TABLE(App_FWTrivialConfig)
DBPLATFORM_TABLE(APP_FirewallTPPM)
DBPLATFORM_TABLE(APP_FirewallTopology)
DBPLATFORM_TABLE(APP_FirewallTopologyAssoc)
DBPLATFORM_TABLE(APP_SmartTopologyClientAssoc)
DBPLATFORM_TABLE(App_FirewallSecurity)
DBPLATFORM_TABLE(APP_FirewallVpnClient)
DBPLATFORM_TABLE(APP_FirewallVpnRouter)
DBPLATFORM_TABLE(APP_FirewallRemoteAccess)
DBPLATFORM_TABLE(APP_VpnConnections)
DBPLATFORM_TABLE(App_ClientCerts)
DBPLATFORM_TABLE(App_CACerts)
DBPLATFORM_TABLE(App_ExeBinWhiteList)
DBPLATFORM_TABLE(App_ClientAccessControl)
DBPLATFORM_TABLE(App_HTTPProxySettings)
DBPLATFORM_TABLE(ArchPipeline)
DBPLATFORM_TABLE(ArchPipelineJobList)
DBPLATFORM_TABLE(ArchPipeConfig)
DBPLATFORM_TABLE(ArchPipelineFirewall)
DBPLATFORM_TABLE(App_Plan)
DBPLATFORM_TABLE(App_PlanProp)
DBPLATFORM_TABLE(App_PlanEntity)
DBPLATFORM_TABLE(App_PlanEntityRule)
DBPLATFORM_TABLE(App_PlanRule)
DBPLATFORM_TABLE(App_PlanDeferredEntityAssoc)
DBPLATFORM_TABLE(App_CloudVendorInfo)
DBPLATFORM_TABLE(App_CloudVendorRegion)
DBPLATFORM_TABLE(App_CloudVendorZone)
DBPLATFORM_TABLE(App_Region)
DBPLATFORM_TABLE(App_Zone)
DBPLATFORM_TABLE(App_RegionZoneAssoc)
DBPLATFORM_TABLE(APP_OpWindowRule)
DBPLATFORM_TABLE(APP_JobErrorDecisionRule)
DBPLATFORM_TABLE(App_Policy)
DBPLATFORM_TABLE(App_PolicyProp)
DBPLATFORM_TABLE(APP_SubclientPolicyAssoc)
DBPLATFORM_TABLE(APP_MobilePolicy)
DBPLATFORM_TABLE(APP_MobilePolicyProp)
DBPLATFORM_TABLE(APP_ConfigurationPolicy)
DBPLATFORM_TABLE(APP_ConfigurationPolicyDetails)
DBPLATFORM_TABLE(APP_EmailConfigPolicyAssoc)
DBPLATFORM_TABLE(APP_EmailConfigPolicies)
DBPLATFORM_TABLE(APP_EmailRoridezOdeviMailBoxProperties)
DBPLATFORM_TABLE(APP_WorkQueueRequest)
DBPLATFORM_TABLE(APP_XMLRequestInfo)
DBPLATFORM_TABLE(APP_MessageCacheRequests)
DBPLATFORM_TABLE(AppMapXmlMsgToSP)
DBPLATFORM_TABLE(CT_EnableHXDbChangeTracking)
DBPLATFORM_TABLE(CT_CacheAssociations)
DBPLATFORM_TABLE(CT_CachePropertyAssociations)
DBPLATFORM_TABLE(CT_ClientProperties)
DBPLATFORM_TABLE(APP_TriggerRows)
DBPLATFORM_TABLE(APP_CLTTriggerRows)
DBPLATFORM_TABLE(APP_SkipTriggerOnProperty)
DBPLATFORM_TABLE(APP_RKSXMLMapping)
DBPLATFORM_TABLE(APP_RKSApplicationDelAudit)
DBPLATFORM_TABLE(APP_RKSTriggerRows)
DBPLATFORM_TABLE(APP_RKSUpdateXMLRows)
DBPLATFORM_TABLE(APP_RKSWorkQueueAudit)
DBPLATFORM_TABLE(App_Entity)
DBPLATFORM_TABLE(App_EntityParentAssociation)
DBPLATFORM_TABLE(APP_EntityDetails)
DBPLATFORM_TABLE(APP_EntityExtendedProp)
DBPLATFORM_TABLE(APP_Folders)
DBPLATFORM_TABLE(App_FolderEntities)
DBPLATFORM_TABLE(APP_QuickRunTools)
DBPLATFORM_TABLE(APP_QuickRunToolAssoc)
DBPLATFORM_TABLE(APP_DBQueryData)
DBPLATFORM_TABLE(APP_DBQueryParamData)
DBPLATFORM_TABLE(App_ShortUrl)
DBPLATFORM_TABLE(APP_JobCtrlFilter)
DBPLATFORM_TABLE(MMTempDeletedAF)
DBPLATFORM_TABLE(MMTempDeletedAFPruningLogs)
DBPLATFORM_TABLE(MMDeletedArchFileTracking)
DBPLATFORM_TABLE(MMDataToPruneForDDB)
DBPLATFORM_TABLE(MMTmpPruneAFileRKIdCopyIdSIDBKeys)
DBPLATFORM_TABLE(MMAdminJob)
DBPLATFORM_TABLE(MMVolReconTask)
DBPLATFORM_TABLE(MMLibVolReconTask)
DBPLATFORM_TABLE(MMLibVolReconTaskResult)
DBPLATFORM_TABLE(MMVolReconChunkList)
DBPLATFORM_TABLE(MMVolReconSIPrimary)
DBPLATFORM_TABLE(MMVolReconSISecondary)
DBPLATFORM_TABLE(MMDataTransferRequest)
DBPLATFORM_TABLE(MMDataTransferStreams)
DBPLATFORM_TABLE(MMDataTransferStreamToFiles)
DBPLATFORM_TABLE(MMSIDBSubStoreToTransferStream)
DBPLATFORM_TABLE(MMMountPathMove)
DBPLATFORM_TABLE(MMMountPathMoveBatches)
DBPLATFORM_TABLE(MMMPMovePhaseToVolume)
DBPLATFORM_TABLE(MMVMPowerMgmtReq)
DBPLATFORM_TABLE(MMPowerMgmtHost)
DBPLATFORM_TABLE(MMPowerMgmtJobToVMMap)
DBPLATFORM_TABLE(MMStoragePoolClientGroupAssociation)
DBPLATFORM_TABLE(MMHybridCloudMapping)
DBPLATFORM_TABLE(MMCloudVolCacheMountPath)
DBPLATFORM_TABLE(MMTaskType)
DBPLATFORM_TABLE(MMTask)
DBPLATFORM_TABLE(MMEntityAction)
DBPLATFORM_TABLE(MMCounterIncrHistory)
