// Generated from schema/order.toml and schema/*.toml by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The revision check over every table of the library, in its fixed order.

#include <cstdint>
#include <memory>

#include "Db/DBConstants.h"
#include "Db/chkRevTables.h"
#include "Db/Tbl/VobDRFull"
#include "Db/Tbl/VobDRDiff"
#include "Db/Tbl/VobCounter"
#include "Db/Tbl/APP_CustomCalendar"
#include "Db/Tbl/APP_CustomCalendarMonths"
#include "Db/Tbl/APP_RanVik"
#include "Db/Tbl/APP_iDAType"
#include "Db/Tbl/APP_AppCompat"
#include "Db/Tbl/APP_Client"
#include "Db/Tbl/APP_ClientProp"
#include "Db/Tbl/APP_ClientFileContentStorage"
#include "Db/Tbl/APP_ClientInstallHistory"
#include "Db/Tbl/VobGlobalParam"
#include "Db/Tbl/VobTunableParams"
#include "Db/Tbl/VobTunableParamProps"
#include "Db/Tbl/APP_Platform"
#include "Db/Tbl/UMPassword"
#include "Db/Tbl/APP_InstanceName"
#include "Db/Tbl/APP_InstanceProp"
#include "Db/Tbl/APP_InstFilterFile"
#include "Db/Tbl/APP_BackupSetName"
#include "Db/Tbl/APP_BackupSetProp"
#include "Db/Tbl/APP_BackupSetFilterFile"
#include "Db/Tbl/APP_Application"
#include "Db/Tbl/APP_SubClientProp"
#include "Db/Tbl/APP_ComponentProp"
#include "Db/Tbl/APP_ScFilterFile"
#include "Db/Tbl/APP_SubClientPropTemp"
#include "Db/Tbl/APP_ScFilterFileTemp"
#include "Db/Tbl/APP_SubClientTblsp"
#include "Db/Tbl/APP_ScTblspFiles"
#include "Db/Tbl/APP_ScReplicationPair"
#include "Db/Tbl/SchedTimeZone"
#include "Db/Tbl/SchedTimeZoneRegion"
#include "Db/Tbl/SchedTimeZoneToRegion"
#include "Db/Tbl/SchedTimeZoneDates"
#include "Db/Tbl/UMModLock"
#include "Db/Tbl/APP_IDAName"
#include "Db/Tbl/APP_DCvolInfo"
#include "Db/Tbl/APP_IDAProp"
#include "Db/Tbl/APP_ClientGroup"
#include "Db/Tbl/APP_ClientGroupAssoc"
#include "Db/Tbl/APP_ZIPWorkFlowName"
#include "Db/Tbl/APP_ZIPWorkFlow"
#include "Db/Tbl/APP_OracleRacInstance"
#include "Db/Tbl/APP_ExtendedProperties"
#include "Db/Tbl/APP_iDATypePropLookup"
#include "Db/Tbl/APP_IDATypeHandlingInfo"
#include "Db/Tbl/APP_GUID"
#include "Db/Tbl/APP_AppTypeGroup"
#include "Db/Tbl/APP_AppTypeGroupAssoc"
#include "Db/Tbl/AddInSessionInfo"
#include "Db/Tbl/App_AppTypeGroups"
#include "Db/Tbl/APP_MailBoxDelegates"
#include "Db/Tbl/APP_MailBoxUsages"
#include "Db/Tbl/APP_RKP_prop"
#include "Db/Tbl/APP_VMToPMMap"
#include "Db/Tbl/APP_RegistryStaticInfo"
#include "Db/Tbl/App_Client_SkipInstall"
#include "Db/Tbl/App_Sites"
#include "Db/Tbl/App_Tokens"
#include "Db/Tbl/APP_CredProps"
#include "Db/Tbl/APP_CredPropsAppAssoc"
#include "Db/Tbl/APP_Snmp"
#include "Db/Tbl/APP_RefCopyRefTime"
#include "Db/Tbl/APP_AdvanceKeyInfo"
#include "Db/Tbl/APP_AdvanceSettings"
#include "Db/Tbl/APP_RegisterClient"
#include "Db/Tbl/APP_RanVikInfo"
#include "Db/Tbl/APP_AdvanceSettingsEx"
#include "Db/Tbl/App_KorlinDriveAssociation"
#include "Db/Tbl/App_ModelClientGroupAssociation"
#include "Db/Tbl/APP_BLAuthorizationCode"
#include "Db/Tbl/APP_FSDM_Worklist"
#include "Db/Tbl/APP_InstanceMappingDistributedIDA"
#include "Db/Tbl/APP_GreenPlumAssociation"
#include "Db/Tbl/APP_HadoopAssociation"
#include "Db/Tbl/APP_RDSSubclientContentMap"
#include "Db/Tbl/APP_CassandraNodeProps"
#include "Db/Tbl/APP_LiveBrowseRecoveryPoints"
#include "Db/Tbl/APP_MaskingPolicy"
#include "Db/Tbl/APP_Credentials"
#include "Db/Tbl/APP_CredentialAssoc"
#include "Db/Tbl/APP_MongoDbAssociation"
#include "Db/Tbl/APP_WemblaExportProps"
#include "Db/Tbl/APP_WemblaVSAExportProps"
#include "Db/Tbl/APP_ClientGroupProp"
#include "Db/Tbl/UMDSProviders"
#include "Db/Tbl/UMDSProviderProp"
#include "Db/Tbl/UMUsers"
#include "Db/Tbl/UMUserPrefs"
#include "Db/Tbl/UMSearchstring"
#include "Db/Tbl/UMGroups"
#include "Db/Tbl/UMUserGroupAssocTriggerRows"
#include "Db/Tbl/UMCapability"
#include "Db/Tbl/UMUserGroup"
#include "Db/Tbl/UMGroupCapability"
#include "Db/Tbl/UMGroupAssociation"
#include "Db/Tbl/UMProfile"
#include "Db/Tbl/UMDSgroups"
#include "Db/Tbl/UMDSGroupMaps"
#include "Db/Tbl/UMDSUserGroup"
#include "Db/Tbl/UMLoginFailedHistory"
#include "Db/Tbl/UMUserandGroupEntityAssociation"
#include "Db/Tbl/UMDM2EntityCapability"
#include "Db/Tbl/UMRuxSDKSessions"
#include "Db/Tbl/UMUsersProp"
#include "Db/Tbl/UMClientUserMap"
#include "Db/Tbl/UMOwnerCredentials"
#include "Db/Tbl/UMGroupsProp"
#include "Db/Tbl/UMCategories"
#include "Db/Tbl/UMPermissions"
#include "Db/Tbl/UMRoles"
#include "Db/Tbl/UMRolesPermissions"
#include "Db/Tbl/UMRolesWithPermissionsExpanded"
#include "Db/Tbl/UMSecurityAssociations"
#include "Db/Tbl/UMOwnerRoles"
#include "Db/Tbl/UMOwners"
#include "Db/Tbl/UMOperators"
#include "Db/Tbl/UMSessionAudit"
#include "Db/Tbl/App_ThirdPartyUserMappings"
#include "Db/Tbl/UMPermissionEntityTypeMap"
#include "Db/Tbl/UMProviderStaticAttribute"
#include "Db/Tbl/UMProviderDynamicType"
#include "Db/Tbl/UMProviderTypeAttributeMap"
#include "Db/Tbl/MMMagLibFADTaskInfo"
#include "Db/Tbl/MMTapeCatalogJobInfo"
#include "Db/Tbl/MMContainer"
#include "Db/Tbl/MMHost"
#include "Db/Tbl/MMLibraryType"
#include "Db/Tbl/MMMediaType"
#include "Db/Tbl/MMLibrary"
#include "Db/Tbl/MMLibraryController"
#include "Db/Tbl/MMBay"
#include "Db/Tbl/MMRecordingFormats"
#include "Db/Tbl/MMSpareGroup"
#include "Db/Tbl/MMCopyManager"
#include "Db/Tbl/MMCopyManagerCtrl"
#include "Db/Tbl/MMNDMPHostInfo"
#include "Db/Tbl/MMMasterPool"
#include "Db/Tbl/MMDrivePool"
#include "Db/Tbl/MMExportLocation"
#include "Db/Tbl/MMMedia"
#include "Db/Tbl/MMSlot"
#include "Db/Tbl/MMMediaSide"
#include "Db/Tbl/MMDataPath"
#include "Db/Tbl/MMMediaGroup"
#include "Db/Tbl/MMVolume"
#include "Db/Tbl/MMMountPath"
#include "Db/Tbl/MMDriveType"
#include "Db/Tbl/MMDrive"
#include "Db/Tbl/MMDriveController"
#include "Db/Tbl/MMRecFmtMedTyp"
#include "Db/Tbl/MMConfigs"
#include "Db/Tbl/MMConfigCategory"
#include "Db/Tbl/MMLibraryHostInfo"
#include "Db/Tbl/MMScmInfo"
#include "Db/Tbl/MMDeletedAF"
#include "Db/Tbl/MMInventoryParams"
#include "Db/Tbl/MMCenteraInfo"
#include "Db/Tbl/MMCenteraAccessNode"
#include "Db/Tbl/MMTmpDriveConfig"
#include "Db/Tbl/MMTmpSlotConfig"
#include "Db/Tbl/MMBarCodePatterns"
#include "Db/Tbl/MMBarCodePatternConditions"
#include "Db/Tbl/MMSpareGroupToPatterns"
#include "Db/Tbl/RKRRanVikReadiness"
#include "Db/Tbl/RKRToSubClient"
#include "Db/Tbl/RKRClientToClient"
#include "Db/Tbl/DlpGroupProp"
#include "Db/Tbl/DlpClientPass"
#include "Db/Tbl/APP_SubclientToMountpathMapping"
#include "Db/Tbl/App_CompanyEntities"
#include "Db/Tbl/APP_AppToDataPath"
#include "Db/Tbl/App_RKUserServices"
#include "Db/Tbl/App_RKUserAccounts"
#include "Db/Tbl/RK_OAuthApplication"
#include "Db/Tbl/App_WebEditSession"
#include "Db/Tbl/App_WebEditPendingFile"
#include "Db/Tbl/App_ThirdPartyApp"
#include "Db/Tbl/App_ThirdPartyAppProp"
#include "Db/Tbl/App_CompanyProp"
#include "Db/Tbl/APP_UserAccounts"
#include "Db/Tbl/APP_ClientGroupAssocTrigger"
#include "Db/Tbl/APP_RestoreAuthorizations"
#include "Db/Tbl/App_DistributedStorage"
#include "Db/Tbl/App_DistributedStorageProp"
#include "Db/Tbl/App_MessageHandler"
#include "Db/Tbl/MMDevice"
#include "Db/Tbl/MMDeviceController"
#include "Db/Tbl/MMMountPathToStorageDevice"
#include "Db/Tbl/MMSDSStoragePool"
#include "Db/Tbl/RKMDevicePathAnswers"
#include "Db/Tbl/MMMountPathToDistributedStorage"
#include "Db/Tbl/archTask"
#include "Db/Tbl/archGroup"
#include "Db/Tbl/archGroupCopy"
#include "Db/Tbl/archFileSIDBKeys"
#include "Db/Tbl/archAgingRule"
#include "Db/Tbl/archAgingRuleExtended"
#include "Db/Tbl/archSelectiveCopy"
#include "Db/Tbl/archGroupToApp"
#include "Db/Tbl/archCopyToApp"
#include "Db/Tbl/MMEntityProp"
#include "Db/Tbl/archCopyToGlobalPolicy"
#include "Db/Tbl/ArchEncKeyProvider"
#include "Db/Tbl/ArchEncKeyProviderAssoc"
#include "Db/Tbl/ArchCopyEncProperties"
#include "Db/Tbl/ArchMasterKeyToRevoke"
#include "Db/Tbl/archStream"
#include "Db/Tbl/archMaterializeSnapshotProp"
#include "Db/Tbl/ArchDeferredCatalogProp"
#include "Db/Tbl/ArchCopyAppRegionMap"
#include "Db/Tbl/ArchCompanyEncProperties"
#include "Db/Tbl/archCopySIDBStore"
#include "Db/Tbl/archCopyMediaRefreshProp"
#include "Db/Tbl/archGroupMiningProp"
#include "Db/Tbl/archAppCopyAgingRule"
#include "Db/Tbl/archAppCopyAgingRuleExtended"
#include "Db/Tbl/archSubclientCopyDDBMap"
#include "Db/Tbl/ArchEncKeys"
#include "Db/Tbl/HXDBfragmentationInfo"
#include "Db/Tbl/HXDBIndexMaintOps"
#include "Db/Tbl/ArchGroupCopyCoreHistory"
#include "Db/Tbl/ArchGroupCoreHistory"
#include "Db/Tbl/JMMAPipeLineHistory"
#include "Db/Tbl/APP_RanVikProp"
#include "Db/Tbl/UserToTagXML"
#include "Db/Tbl/App_SCGUserProperty"
#include "Db/Tbl/App_SCGRule"
#include "Db/Tbl/App_SCGEnumTypes"
#include "Db/Tbl/App_SCGClientGroupDependency"
#include "Db/Tbl/App_SCGClientGroupRefreshed"
#include "Db/Tbl/App_SCGDynamicEnumInfo"
#include "Db/Tbl/App_SmartFolder"
#include "Db/Tbl/App_SmartFolderProperty"
#include "Db/Tbl/App_SmartFolderUserProperty"
#include "Db/Tbl/APP_SmartFolderAssoc"
#include "Db/Tbl/App_SmartFolderDynamicEnumInfo"

namespace {

// Builds one binding without a transaction, asks it for its revision check and destroys it
// (also when the check throws).
template <class Table>
int checkRevision() {
  std::unique_ptr<Table> table(new Table(nullptr));
  return table->chkRevision();
}

using Check = int (*)();

const Check kTables[] = {
    &checkRevision<VobDRFull>,
    &checkRevision<VobDRDiff>,
    &checkRevision<VobCounter>,
    &checkRevision<APP_CustomCalendar>,
    &checkRevision<APP_CustomCalendarMonths>,
    &checkRevision<APP_RanVik>,
    &checkRevision<APP_iDAType>,
    &checkRevision<APP_AppCompat>,
    &checkRevision<APP_Client>,
    &checkRevision<APP_ClientProp>,
    &checkRevision<APP_ClientFileContentStorage>,
    &checkRevision<APP_ClientInstallHistory>,
    &checkRevision<VobGlobalParam>,
    &checkRevision<VobTunableParams>,
    &checkRevision<VobTunableParamProps>,
    &checkRevision<APP_Platform>,
    &checkRevision<UMPassword>,
    &checkRevision<APP_InstanceName>,
    &checkRevision<APP_InstanceProp>,
    &checkRevision<APP_InstFilterFile>,
    &checkRevision<APP_BackupSetName>,
    &checkRevision<APP_BackupSetProp>,
    &checkRevision<APP_BackupSetFilterFile>,
    &checkRevision<APP_Application>,
    &checkRevision<APP_SubClientProp>,
    &checkRevision<APP_ComponentProp>,
    &checkRevision<APP_ScFilterFile>,
    &checkRevision<APP_SubClientPropTemp>,
    &checkRevision<APP_ScFilterFileTemp>,
    &checkRevision<APP_SubClientTblsp>,
    &checkRevision<APP_ScTblspFiles>,
    &checkRevision<APP_ScReplicationPair>,
    &checkRevision<SchedTimeZone>,
    &checkRevision<SchedTimeZoneRegion>,
    &checkRevision<SchedTimeZoneToRegion>,
    &checkRevision<SchedTimeZoneDates>,
    &checkRevision<UMModLock>,
    &checkRevision<APP_IDAName>,
    &checkRevision<APP_DCvolInfo>,
    &checkRevision<APP_IDAProp>,
    &checkRevision<APP_ClientGroup>,
    &checkRevision<APP_ClientGroupAssoc>,
    &checkRevision<APP_ZIPWorkFlowName>,
    &checkRevision<APP_ZIPWorkFlow>,
    &checkRevision<APP_OracleRacInstance>,
    &checkRevision<APP_ExtendedProperties>,
    &checkRevision<APP_iDATypePropLookup>,
    &checkRevision<APP_IDATypeHandlingInfo>,
    &checkRevision<APP_GUID>,
    &checkRevision<APP_AppTypeGroup>,
    &checkRevision<APP_AppTypeGroupAssoc>,
    &checkRevision<AddInSessionInfo>,
    &checkRevision<App_AppTypeGroups>,
    &checkRevision<APP_MailBoxDelegates>,
    &checkRevision<APP_MailBoxUsages>,
    &checkRevision<APP_RKP_prop>,
    &checkRevision<APP_VMToPMMap>,
    &checkRevision<APP_RegistryStaticInfo>,
    &checkRevision<App_Client_SkipInstall>,
    &checkRevision<App_Sites>,
    &checkRevision<App_Tokens>,
    &checkRevision<APP_CredProps>,
    &checkRevision<APP_CredPropsAppAssoc>,
    &checkRevision<APP_Snmp>,
    &checkRevision<APP_RefCopyRefTime>,
    &checkRevision<APP_AdvanceKeyInfo>,
    &checkRevision<APP_AdvanceSettings>,
    &checkRevision<APP_RegisterClient>,
    &checkRevision<APP_RanVikInfo>,
    &checkRevision<APP_AdvanceSettingsEx>,
    &checkRevision<App_KorlinDriveAssociation>,
    &checkRevision<App_ModelClientGroupAssociation>,
    &checkRevision<APP_BLAuthorizationCode>,
    &checkRevision<APP_FSDM_Worklist>,
    &checkRevision<APP_InstanceMappingDistributedIDA>,
    &checkRevision<APP_GreenPlumAssociation>,
    &checkRevision<APP_HadoopAssociation>,
    &checkRevision<APP_RDSSubclientContentMap>,
    &checkRevision<APP_CassandraNodeProps>,
    &checkRevision<APP_LiveBrowseRecoveryPoints>,
    &checkRevision<APP_MaskingPolicy>,
    &checkRevision<APP_Credentials>,
    &checkRevision<APP_CredentialAssoc>,
    &checkRevision<APP_MongoDbAssociation>,
    &checkRevision<APP_WemblaExportProps>,
    &checkRevision<APP_WemblaVSAExportProps>,
    &checkRevision<APP_ClientGroupProp>,
    &checkRevision<UMDSProviders>,
    &checkRevision<UMDSProviderProp>,
    &checkRevision<UMUsers>,
    &checkRevision<UMUserPrefs>,
    &checkRevision<UMSearchstring>,
    &checkRevision<UMGroups>,
    &checkRevision<UMUserGroupAssocTriggerRows>,
    &checkRevision<UMCapability>,
    &checkRevision<UMUserGroup>,
    &checkRevision<UMGroupCapability>,
    &checkRevision<UMGroupAssociation>,
    &checkRevision<UMProfile>,
    &checkRevision<UMDSgroups>,
    &checkRevision<UMDSGroupMaps>,
    &checkRevision<UMDSUserGroup>,
    &checkRevision<UMLoginFailedHistory>,
    &checkRevision<UMUserandGroupEntityAssociation>,
    &checkRevision<UMDM2EntityCapability>,
    &checkRevision<UMRuxSDKSessions>,
    &checkRevision<UMUsersProp>,
    &checkRevision<UMClientUserMap>,
    &checkRevision<UMOwnerCredentials>,
    &checkRevision<UMGroupsProp>,
    &checkRevision<UMCategories>,
    &checkRevision<UMPermissions>,
    &checkRevision<UMRoles>,
    &checkRevision<UMRolesPermissions>,
    &checkRevision<UMRolesWithPermissionsExpanded>,
    &checkRevision<UMSecurityAssociations>,
    &checkRevision<UMOwnerRoles>,
    &checkRevision<UMOwners>,
    &checkRevision<UMOperators>,
    &checkRevision<UMSessionAudit>,
    &checkRevision<App_ThirdPartyUserMappings>,
    &checkRevision<UMPermissionEntityTypeMap>,
    &checkRevision<UMProviderStaticAttribute>,
    &checkRevision<UMProviderDynamicType>,
    &checkRevision<UMProviderTypeAttributeMap>,
    &checkRevision<MMMagLibFADTaskInfo>,
    &checkRevision<MMTapeCatalogJobInfo>,
    &checkRevision<MMContainer>,
    &checkRevision<MMHost>,
    &checkRevision<MMLibraryType>,
    &checkRevision<MMMediaType>,
    &checkRevision<MMLibrary>,
    &checkRevision<MMLibraryController>,
    &checkRevision<MMBay>,
    &checkRevision<MMRecordingFormats>,
    &checkRevision<MMSpareGroup>,
    &checkRevision<MMCopyManager>,
    &checkRevision<MMCopyManagerCtrl>,
    &checkRevision<MMNDMPHostInfo>,
    &checkRevision<MMMasterPool>,
    &checkRevision<MMDrivePool>,
    &checkRevision<MMExportLocation>,
    &checkRevision<MMMedia>,
    &checkRevision<MMSlot>,
    &checkRevision<MMMediaSide>,
    &checkRevision<MMDataPath>,
    &checkRevision<MMMediaGroup>,
    &checkRevision<MMVolume>,
    &checkRevision<MMMountPath>,
    &checkRevision<MMDriveType>,
    &checkRevision<MMDrive>,
    &checkRevision<MMDriveController>,
    &checkRevision<MMRecFmtMedTyp>,
    &checkRevision<MMConfigs>,
    &checkRevision<MMConfigCategory>,
    &checkRevision<MMLibraryHostInfo>,
    &checkRevision<MMScmInfo>,
    &checkRevision<MMDeletedAF>,
    &checkRevision<MMInventoryParams>,
    &checkRevision<MMCenteraInfo>,
    &checkRevision<MMCenteraAccessNode>,
    &checkRevision<MMTmpDriveConfig>,
    &checkRevision<MMTmpSlotConfig>,
    &checkRevision<MMBarCodePatterns>,
    &checkRevision<MMBarCodePatternConditions>,
    &checkRevision<MMSpareGroupToPatterns>,
    &checkRevision<RKRRanVikReadiness>,
    &checkRevision<RKRToSubClient>,
    &checkRevision<RKRClientToClient>,
    &checkRevision<DlpGroupProp>,
    &checkRevision<DlpClientPass>,
    &checkRevision<APP_SubclientToMountpathMapping>,
    &checkRevision<App_CompanyEntities>,
    &checkRevision<APP_AppToDataPath>,
    &checkRevision<App_RKUserServices>,
    &checkRevision<App_RKUserAccounts>,
    &checkRevision<RK_OAuthApplication>,
    &checkRevision<App_WebEditSession>,
    &checkRevision<App_WebEditPendingFile>,
    &checkRevision<App_ThirdPartyApp>,
    &checkRevision<App_ThirdPartyAppProp>,
    &checkRevision<App_CompanyProp>,
    &checkRevision<APP_UserAccounts>,
    &checkRevision<APP_ClientGroupAssocTrigger>,
    &checkRevision<APP_RestoreAuthorizations>,
    &checkRevision<App_DistributedStorage>,
    &checkRevision<App_DistributedStorageProp>,
    &checkRevision<App_MessageHandler>,
    &checkRevision<MMDevice>,
    &checkRevision<MMDeviceController>,
    &checkRevision<MMMountPathToStorageDevice>,
    &checkRevision<MMSDSStoragePool>,
    &checkRevision<RKMDevicePathAnswers>,
    &checkRevision<MMMountPathToDistributedStorage>,
    &checkRevision<ArchTask>,
    &checkRevision<ArchGroup>,
    &checkRevision<ArchGroupCopy>,
    &checkRevision<ArchFileSIDBKeys>,
    &checkRevision<ArchAgingRule>,
    &checkRevision<ArchAgingRuleExtended>,
    &checkRevision<ArchSelectiveCopy>,
    &checkRevision<ArchGroupToApp>,
    &checkRevision<ArchCopyToApp>,
    &checkRevision<MMEntityProp>,
    &checkRevision<ArchCopyToGlobalPolicy>,
    &checkRevision<ArchEncKeyProvider>,
    &checkRevision<ArchEncKeyProviderAssoc>,
    &checkRevision<ArchCopyEncProperties>,
    &checkRevision<ArchMasterKeyToRevoke>,
    &checkRevision<ArchStream>,
    &checkRevision<ArchMaterializeSnapshotProp>,
    &checkRevision<ArchDeferredCatalogProp>,
    &checkRevision<ArchCopyAppRegionMap>,
    &checkRevision<ArchCompanyEncProperties>,
    &checkRevision<ArchCopySIDBStore>,
    &checkRevision<ArchCopyMediaRefreshProp>,
    &checkRevision<ArchGroupMiningProp>,
    &checkRevision<ArchAppCopyAgingRule>,
    &checkRevision<ArchAppCopyAgingRuleExtended>,
    &checkRevision<ArchSubclientCopyDDBMap>,
    &checkRevision<ArchEncKeys>,
    &checkRevision<HXDBfragmentationInfo>,
    &checkRevision<HXDBIndexMaintOps>,
    &checkRevision<ArchGroupCopyCoreHistory>,
    &checkRevision<ArchGroupCoreHistory>,
    &checkRevision<JMMAPipeLineHistory>,
    &checkRevision<APP_RanVikProp>,
    &checkRevision<UserToTagXML>,
    &checkRevision<App_SCGUserProperty>,
    &checkRevision<App_SCGRule>,
    &checkRevision<App_SCGEnumTypes>,
    &checkRevision<App_SCGClientGroupDependency>,
    &checkRevision<App_SCGClientGroupRefreshed>,
    &checkRevision<App_SCGDynamicEnumInfo>,
    &checkRevision<App_SmartFolder>,
    &checkRevision<App_SmartFolderProperty>,
    &checkRevision<App_SmartFolderUserProperty>,
    &checkRevision<APP_SmartFolderAssoc>,
    &checkRevision<App_SmartFolderDynamicEnumInfo>,
};

}  // namespace

// The 32-bit sum of every table's revision check; it wraps modulo 2^32.
int dbChkRevTbl() {
  std::uint32_t sum = 0;
  for (Check check : kTables) {
    sum += static_cast<std::uint32_t>(check());
  }
  return static_cast<int>(sum);
}
