// Generated from schema/ (subsystems 20 to 27) by tools/gen_tables.py; do not edit.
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
#include "Db/Tbl/VTLocation"
#include "Db/Tbl/VTRuleSchema"
#include "Db/Tbl/VTRule"
#include "Db/Tbl/VTRuleToSchema"
#include "Db/Tbl/VTPolicy"
#include "Db/Tbl/VTPolicyToRule"
#include "Db/Tbl/VTPolicyToCopy"
#include "Db/Tbl/VTIronMountainCustomerId"
#include "Db/Tbl/VTAlerts"
#include "Db/Tbl/VTAction"
#include "Db/Tbl/VTActionMedia"
#include "Db/Tbl/VTHistory"
#include "Db/Tbl/MMMediaExport"
#include "Db/Tbl/MMLibraryVendorInfo"
#include "Db/Tbl/MMDriveVendorInfo"
#include "Db/Tbl/MMCopyMgrVendorInfo"
#include "Db/Tbl/MMDiskArrayVendorInfo"
#include "Db/Tbl/MMNDMPVendorList"
#include "Db/Tbl/MMDRUInfo"
#include "Db/Tbl/MMSanSwitchProxy"
#include "Db/Tbl/MMSanDataPathHistory"
#include "Db/Tbl/MMErrorTracker"
#include "Db/Tbl/MMMountHistory"
#include "Db/Tbl/MMTapetoTapeCopyInfo"
#include "Db/Tbl/MMSCSIErrorsToTrack"
#include "Db/Tbl/MMDriveUpdateTracker"
#include "Db/Tbl/MMErrorAction"
#include "Db/Tbl/MMLibraryHistory"
#include "Db/Tbl/MMMAStateHistory"
#include "Db/Tbl/MMLibraryStateHistory"
#include "Db/Tbl/MMDriveStateHistory"
#include "Db/Tbl/MMMountPathStateHistory"
#include "Db/Tbl/MMMediaStateHistory"
#include "Db/Tbl/MMLibraryStatsHistory"
#include "Db/Tbl/MMDiskPerfHistory"
#include "Db/Tbl/MMDiskPerformanceTest"
#include "Db/Tbl/MMSubstoreToDiskPerf"
#include "Db/Tbl/MMStorageValidationHistory"
#include "Db/Tbl/MMDiskHWInfo"
#include "Db/Tbl/MMMountPathOnlineStatus"
#include "Db/Tbl/MMResource"
#include "Db/Tbl/MMResourceToJob"
#include "Db/Tbl/RMReservations"
#include "Db/Tbl/RMReservationRequest"
#include "Db/Tbl/RMJobControl"
#include "Db/Tbl/RMReleaseRequest"
#include "Db/Tbl/RMLogger"
#include "Db/Tbl/RMDataPathView"
#include "Db/Tbl/SMSnapShotEngine"
#include "Db/Tbl/SMReplicationProtocolTypes"
#include "Db/Tbl/SMSnapShotToProxy"
#include "Db/Tbl/SMEngVndrMap"
#include "Db/Tbl/SMVendor"
#include "Db/Tbl/SMControlHost"
#include "Db/Tbl/ArchGroupControlHost"
#include "Db/Tbl/SMHostAlias"
#include "Db/Tbl/SMAltMAForArray"
#include "Db/Tbl/SMAltMAForMultiArray"
#include "Db/Tbl/SMArrayController"
#include "Db/Tbl/SMArray"
#include "Db/Tbl/SMArrayCtrlHostMap"
#include "Db/Tbl/SMEndPoint"
#include "Db/Tbl/SMArrayHostEndPointMap"
#include "Db/Tbl/SMStoragePool"
#include "Db/Tbl/SMArrayVolume"
#include "Db/Tbl/SMLUN"
#include "Db/Tbl/SMArrayMountPathMap"
#include "Db/Tbl/SMMasterConfigs"
#include "Db/Tbl/SMConfigs"
#include "Db/Tbl/SMConfigsList"
#include "Db/Tbl/SMParam"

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
DBPLATFORM_TABLE(VTLocation)
DBPLATFORM_TABLE(VTRuleSchema)
DBPLATFORM_TABLE(VTRule)
DBPLATFORM_TABLE(VTRuleToSchema)
DBPLATFORM_TABLE(VTPolicy)
DBPLATFORM_TABLE(VTPolicyToRule)
DBPLATFORM_TABLE(VTPolicyToCopy)
DBPLATFORM_TABLE(VTIronMountainCustomerId)
DBPLATFORM_TABLE(VTAlerts)
DBPLATFORM_TABLE(VTAction)
DBPLATFORM_TABLE(VTActionMedia)
DBPLATFORM_TABLE(VTHistory)
DBPLATFORM_TABLE(MMMediaExport)
DBPLATFORM_TABLE(MMLibraryVendorInfo)
DBPLATFORM_TABLE(MMDriveVendorInfo)
DBPLATFORM_TABLE(MMCopyMgrVendorInfo)
DBPLATFORM_TABLE(MMDiskArrayVendorInfo)
DBPLATFORM_TABLE(MMNDMPVendorList)
DBPLATFORM_TABLE(MMDRUInfo)
DBPLATFORM_TABLE(MMSanSwitchProxy)
DBPLATFORM_TABLE(MMSanDataPathHistory)
DBPLATFORM_TABLE(MMErrorTracker)
DBPLATFORM_TABLE(MMMountHistory)
DBPLATFORM_TABLE(MMTapetoTapeCopyInfo)
DBPLATFORM_TABLE(MMSCSIErrorsToTrack)
DBPLATFORM_TABLE(MMDriveUpdateTracker)
DBPLATFORM_TABLE(MMErrorAction)
DBPLATFORM_TABLE(MMLibraryHistory)
DBPLATFORM_TABLE(MMMAStateHistory)
DBPLATFORM_TABLE(MMLibraryStateHistory)
DBPLATFORM_TABLE(MMDriveStateHistory)
DBPLATFORM_TABLE(MMMountPathStateHistory)
DBPLATFORM_TABLE(MMMediaStateHistory)
DBPLATFORM_TABLE(MMLibraryStatsHistory)
DBPLATFORM_TABLE(MMDiskPerfHistory)
DBPLATFORM_TABLE(MMDiskPerformanceTest)
DBPLATFORM_TABLE(MMSubstoreToDiskPerf)
DBPLATFORM_TABLE(MMStorageValidationHistory)
DBPLATFORM_TABLE(MMDiskHWInfo)
DBPLATFORM_TABLE(MMMountPathOnlineStatus)
DBPLATFORM_TABLE(MMResource)
DBPLATFORM_TABLE(MMResourceToJob)
DBPLATFORM_TABLE(RMReservations)
DBPLATFORM_TABLE(RMReservationRequest)
DBPLATFORM_TABLE(RMJobControl)
DBPLATFORM_TABLE(RMReleaseRequest)
DBPLATFORM_TABLE(RMLogger)
DBPLATFORM_TABLE(RMDataPathView)
DBPLATFORM_TABLE(SMSnapShotEngine)
DBPLATFORM_TABLE(SMReplicationProtocolTypes)
DBPLATFORM_TABLE(SMSnapShotToProxy)
DBPLATFORM_TABLE(SMEngVndrMap)
DBPLATFORM_TABLE(SMVendor)
DBPLATFORM_TABLE(SMControlHost)
DBPLATFORM_TABLE(ArchGroupControlHost)
DBPLATFORM_TABLE(SMHostAlias)
DBPLATFORM_TABLE(SMAltMAForArray)
DBPLATFORM_TABLE(SMAltMAForMultiArray)
DBPLATFORM_TABLE(SMArrayController)
DBPLATFORM_TABLE(SMArray)
DBPLATFORM_TABLE(SMArrayCtrlHostMap)
DBPLATFORM_TABLE(SMEndPoint)
DBPLATFORM_TABLE(SMArrayHostEndPointMap)
DBPLATFORM_TABLE(SMStoragePool)
DBPLATFORM_TABLE(SMArrayVolume)
DBPLATFORM_TABLE(SMLUN)
DBPLATFORM_TABLE(SMArrayMountPathMap)
DBPLATFORM_TABLE(SMMasterConfigs)
DBPLATFORM_TABLE(SMConfigs)
DBPLATFORM_TABLE(SMConfigsList)
DBPLATFORM_TABLE(SMParam)
