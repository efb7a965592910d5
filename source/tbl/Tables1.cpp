// Generated from schema/ (subsystems 2 to 5) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The revision check of each of these tables, for dbChkRevTbl.

#include "ZelDBRevisionCheck.h"

#include "Db/Tbl/APP_iDAType"
#include "Db/Tbl/APP_AppCompat"
#include "Db/Tbl/APP_iDATypePropLookup"
#include "Db/Tbl/APP_IDATypeHandlingInfo"
#include "Db/Tbl/APP_AppTypeGroup"
#include "Db/Tbl/APP_AppTypeGroupAssoc"
#include "Db/Tbl/App_AppTypeGroups"
#include "Db/Tbl/APP_RKP_prop"
#include "Db/Tbl/APP_Client"
#include "Db/Tbl/APP_ClientProp"
#include "Db/Tbl/APP_ClientFileContentStorage"
#include "Db/Tbl/APP_ClientInstallHistory"
#include "Db/Tbl/APP_Platform"
#include "Db/Tbl/APP_VMToPMMap"
#include "Db/Tbl/App_Client_SkipInstall"
#include "Db/Tbl/APP_RegisterClient"
#include "Db/Tbl/APP_IDAName"
#include "Db/Tbl/APP_IDAProp"
#include "Db/Tbl/APP_InstanceName"
#include "Db/Tbl/APP_InstanceProp"
#include "Db/Tbl/APP_InstFilterFile"
#include "Db/Tbl/APP_BackupSetName"
#include "Db/Tbl/APP_BackupSetProp"
#include "Db/Tbl/APP_BackupSetFilterFile"
#include "Db/Tbl/APP_Application"
#include "Db/Tbl/APP_SubClientProp"
#include "Db/Tbl/APP_SubClientPropTemp"
#include "Db/Tbl/APP_ScFilterFile"
#include "Db/Tbl/APP_ScFilterFileTemp"
#include "Db/Tbl/APP_SubClientTblsp"
#include "Db/Tbl/APP_ScTblspFiles"
#include "Db/Tbl/APP_ExtendedProperties"
#include "Db/Tbl/APP_ComponentProp"
#include "Db/Tbl/APP_ClientGroup"
#include "Db/Tbl/APP_ClientGroupAssoc"
#include "Db/Tbl/APP_ClientGroupProp"
#include "Db/Tbl/App_ModelClientGroupAssociation"
#include "Db/Tbl/DlpGroupProp"
#include "Db/Tbl/DlpClientPass"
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
#include "Db/Tbl/APP_RanVik"
#include "Db/Tbl/APP_RanVikInfo"
#include "Db/Tbl/APP_RanVikProp"
#include "Db/Tbl/APP_GUID"
#include "Db/Tbl/APP_RegistryStaticInfo"
#include "Db/Tbl/VobCounter"
#include "Db/Tbl/VobDRFull"
#include "Db/Tbl/VobDRDiff"
#include "Db/Tbl/APP_CustomCalendar"
#include "Db/Tbl/APP_CustomCalendarMonths"
#include "Db/Tbl/VobGlobalParam"
#include "Db/Tbl/VobTunableParams"
#include "Db/Tbl/VobTunableParamProps"
#include "Db/Tbl/SchedTimeZone"
#include "Db/Tbl/SchedTimeZoneRegion"
#include "Db/Tbl/SchedTimeZoneToRegion"
#include "Db/Tbl/SchedTimeZoneDates"
#include "Db/Tbl/HXDBfragmentationInfo"
#include "Db/Tbl/HXDBIndexMaintOps"
#include "Db/Tbl/APP_AdvanceKeyInfo"
#include "Db/Tbl/APP_AdvanceSettings"
#include "Db/Tbl/APP_AdvanceSettingsEx"
#include "Db/Tbl/RKRRanVikReadiness"
#include "Db/Tbl/RKRToSubClient"
#include "Db/Tbl/RKRClientToClient"
#include "Db/Tbl/UMUsers"
#include "Db/Tbl/UMUserPrefs"
#include "Db/Tbl/UMProfile"
#include "Db/Tbl/UMUsersProp"
#include "Db/Tbl/UMGroups"
#include "Db/Tbl/UMUserGroup"
#include "Db/Tbl/UMUserGroupAssocTriggerRows"
#include "Db/Tbl/UMGroupsProp"
#include "Db/Tbl/UMDSProviders"
#include "Db/Tbl/UMDSProviderProp"
#include "Db/Tbl/UMProviderStaticAttribute"
#include "Db/Tbl/UMProviderDynamicType"
#include "Db/Tbl/UMProviderTypeAttributeMap"
#include "Db/Tbl/UMDSgroups"
#include "Db/Tbl/UMDSGroupMaps"
#include "Db/Tbl/UMDSUserGroup"
#include "Db/Tbl/UMRuxSDKSessions"
#include "Db/Tbl/UMSessionAudit"
#include "Db/Tbl/UMLoginFailedHistory"
#include "Db/Tbl/UMPassword"
#include "Db/Tbl/UMModLock"
#include "Db/Tbl/App_Tokens"
#include "Db/Tbl/APP_BLAuthorizationCode"
#include "Db/Tbl/APP_Credentials"
#include "Db/Tbl/APP_CredentialAssoc"
#include "Db/Tbl/APP_CredProps"
#include "Db/Tbl/APP_CredPropsAppAssoc"
#include "Db/Tbl/UMClientUserMap"
#include "Db/Tbl/UMSearchstring"
#include "Db/Tbl/App_ThirdPartyUserMappings"
#include "Db/Tbl/UserToTagXML"
#include "Db/Tbl/APP_Snmp"
#include "Db/Tbl/UMCategories"
#include "Db/Tbl/UMPermissions"
#include "Db/Tbl/UMPermissionEntityTypeMap"
#include "Db/Tbl/UMRoles"
#include "Db/Tbl/UMRolesPermissions"
#include "Db/Tbl/UMRolesWithPermissionsExpanded"
#include "Db/Tbl/UMSecurityAssociations"
#include "Db/Tbl/APP_RestoreAuthorizations"
#include "Db/Tbl/UMOwnerRoles"
#include "Db/Tbl/UMOwners"
#include "Db/Tbl/UMOperators"
#include "Db/Tbl/UMCapability"
#include "Db/Tbl/UMGroupCapability"
#include "Db/Tbl/UMDM2EntityCapability"
#include "Db/Tbl/UMGroupAssociation"
#include "Db/Tbl/UMUserandGroupEntityAssociation"
#include "Db/Tbl/UMOwnerCredentials"
#include "Db/Tbl/App_CompanyEntities"
#include "Db/Tbl/App_CompanyProp"
#include "Db/Tbl/App_RKUserServices"
#include "Db/Tbl/App_RKUserAccounts"
#include "Db/Tbl/APP_UserAccounts"
#include "Db/Tbl/RK_OAuthApplication"
#include "Db/Tbl/App_ThirdPartyApp"
#include "Db/Tbl/App_ThirdPartyAppProp"
#include "Db/Tbl/App_WebEditSession"
#include "Db/Tbl/App_WebEditPendingFile"
#include "Db/Tbl/APP_ClientGroupAssocTrigger"
#include "Db/Tbl/App_MessageHandler"

namespace ZelDBRevision {
int APP_iDAType() { return ZelDBCheckRevision<::APP_iDAType>(); }
int APP_AppCompat() { return ZelDBCheckRevision<::APP_AppCompat>(); }
int APP_iDATypePropLookup() { return ZelDBCheckRevision<::APP_iDATypePropLookup>(); }
int APP_IDATypeHandlingInfo() { return ZelDBCheckRevision<::APP_IDATypeHandlingInfo>(); }
int APP_AppTypeGroup() { return ZelDBCheckRevision<::APP_AppTypeGroup>(); }
int APP_AppTypeGroupAssoc() { return ZelDBCheckRevision<::APP_AppTypeGroupAssoc>(); }
int App_AppTypeGroups() { return ZelDBCheckRevision<::App_AppTypeGroups>(); }
int APP_RKP_prop() { return ZelDBCheckRevision<::APP_RKP_prop>(); }
int APP_Client() { return ZelDBCheckRevision<::APP_Client>(); }
int APP_ClientProp() { return ZelDBCheckRevision<::APP_ClientProp>(); }
int APP_ClientFileContentStorage() { return ZelDBCheckRevision<::APP_ClientFileContentStorage>(); }
int APP_ClientInstallHistory() { return ZelDBCheckRevision<::APP_ClientInstallHistory>(); }
int APP_Platform() { return ZelDBCheckRevision<::APP_Platform>(); }
int APP_VMToPMMap() { return ZelDBCheckRevision<::APP_VMToPMMap>(); }
int App_Client_SkipInstall() { return ZelDBCheckRevision<::App_Client_SkipInstall>(); }
int APP_RegisterClient() { return ZelDBCheckRevision<::APP_RegisterClient>(); }
int APP_IDAName() { return ZelDBCheckRevision<::APP_IDAName>(); }
int APP_IDAProp() { return ZelDBCheckRevision<::APP_IDAProp>(); }
int APP_InstanceName() { return ZelDBCheckRevision<::APP_InstanceName>(); }
int APP_InstanceProp() { return ZelDBCheckRevision<::APP_InstanceProp>(); }
int APP_InstFilterFile() { return ZelDBCheckRevision<::APP_InstFilterFile>(); }
int APP_BackupSetName() { return ZelDBCheckRevision<::APP_BackupSetName>(); }
int APP_BackupSetProp() { return ZelDBCheckRevision<::APP_BackupSetProp>(); }
int APP_BackupSetFilterFile() { return ZelDBCheckRevision<::APP_BackupSetFilterFile>(); }
int APP_Application() { return ZelDBCheckRevision<::APP_Application>(); }
int APP_SubClientProp() { return ZelDBCheckRevision<::APP_SubClientProp>(); }
int APP_SubClientPropTemp() { return ZelDBCheckRevision<::APP_SubClientPropTemp>(); }
int APP_ScFilterFile() { return ZelDBCheckRevision<::APP_ScFilterFile>(); }
int APP_ScFilterFileTemp() { return ZelDBCheckRevision<::APP_ScFilterFileTemp>(); }
int APP_SubClientTblsp() { return ZelDBCheckRevision<::APP_SubClientTblsp>(); }
int APP_ScTblspFiles() { return ZelDBCheckRevision<::APP_ScTblspFiles>(); }
int APP_ExtendedProperties() { return ZelDBCheckRevision<::APP_ExtendedProperties>(); }
int APP_ComponentProp() { return ZelDBCheckRevision<::APP_ComponentProp>(); }
int APP_ClientGroup() { return ZelDBCheckRevision<::APP_ClientGroup>(); }
int APP_ClientGroupAssoc() { return ZelDBCheckRevision<::APP_ClientGroupAssoc>(); }
int APP_ClientGroupProp() { return ZelDBCheckRevision<::APP_ClientGroupProp>(); }
int App_ModelClientGroupAssociation() {
  return ZelDBCheckRevision<::App_ModelClientGroupAssociation>();
}
int DlpGroupProp() { return ZelDBCheckRevision<::DlpGroupProp>(); }
int DlpClientPass() { return ZelDBCheckRevision<::DlpClientPass>(); }
int App_SCGUserProperty() { return ZelDBCheckRevision<::App_SCGUserProperty>(); }
int App_SCGRule() { return ZelDBCheckRevision<::App_SCGRule>(); }
int App_SCGEnumTypes() { return ZelDBCheckRevision<::App_SCGEnumTypes>(); }
int App_SCGClientGroupDependency() { return ZelDBCheckRevision<::App_SCGClientGroupDependency>(); }
int App_SCGClientGroupRefreshed() { return ZelDBCheckRevision<::App_SCGClientGroupRefreshed>(); }
int App_SCGDynamicEnumInfo() { return ZelDBCheckRevision<::App_SCGDynamicEnumInfo>(); }
int App_SmartFolder() { return ZelDBCheckRevision<::App_SmartFolder>(); }
int App_SmartFolderProperty() { return ZelDBCheckRevision<::App_SmartFolderProperty>(); }
int App_SmartFolderUserProperty() { return ZelDBCheckRevision<::App_SmartFolderUserProperty>(); }
int APP_SmartFolderAssoc() { return ZelDBCheckRevision<::APP_SmartFolderAssoc>(); }
int App_SmartFolderDynamicEnumInfo() {
  return ZelDBCheckRevision<::App_SmartFolderDynamicEnumInfo>();
}
int APP_RanVik() { return ZelDBCheckRevision<::APP_RanVik>(); }
int APP_RanVikInfo() { return ZelDBCheckRevision<::APP_RanVikInfo>(); }
int APP_RanVikProp() { return ZelDBCheckRevision<::APP_RanVikProp>(); }
int APP_GUID() { return ZelDBCheckRevision<::APP_GUID>(); }
int APP_RegistryStaticInfo() { return ZelDBCheckRevision<::APP_RegistryStaticInfo>(); }
int VobCounter() { return ZelDBCheckRevision<::VobCounter>(); }
int VobDRFull() { return ZelDBCheckRevision<::VobDRFull>(); }
int VobDRDiff() { return ZelDBCheckRevision<::VobDRDiff>(); }
int APP_CustomCalendar() { return ZelDBCheckRevision<::APP_CustomCalendar>(); }
int APP_CustomCalendarMonths() { return ZelDBCheckRevision<::APP_CustomCalendarMonths>(); }
int VobGlobalParam() { return ZelDBCheckRevision<::VobGlobalParam>(); }
int VobTunableParams() { return ZelDBCheckRevision<::VobTunableParams>(); }
int VobTunableParamProps() { return ZelDBCheckRevision<::VobTunableParamProps>(); }
int SchedTimeZone() { return ZelDBCheckRevision<::SchedTimeZone>(); }
int SchedTimeZoneRegion() { return ZelDBCheckRevision<::SchedTimeZoneRegion>(); }
int SchedTimeZoneToRegion() { return ZelDBCheckRevision<::SchedTimeZoneToRegion>(); }
int SchedTimeZoneDates() { return ZelDBCheckRevision<::SchedTimeZoneDates>(); }
int HXDBfragmentationInfo() { return ZelDBCheckRevision<::HXDBfragmentationInfo>(); }
int HXDBIndexMaintOps() { return ZelDBCheckRevision<::HXDBIndexMaintOps>(); }
int APP_AdvanceKeyInfo() { return ZelDBCheckRevision<::APP_AdvanceKeyInfo>(); }
int APP_AdvanceSettings() { return ZelDBCheckRevision<::APP_AdvanceSettings>(); }
int APP_AdvanceSettingsEx() { return ZelDBCheckRevision<::APP_AdvanceSettingsEx>(); }
int RKRRanVikReadiness() { return ZelDBCheckRevision<::RKRRanVikReadiness>(); }
int RKRToSubClient() { return ZelDBCheckRevision<::RKRToSubClient>(); }
int RKRClientToClient() { return ZelDBCheckRevision<::RKRClientToClient>(); }
int UMUsers() { return ZelDBCheckRevision<::UMUsers>(); }
int UMUserPrefs() { return ZelDBCheckRevision<::UMUserPrefs>(); }
int UMProfile() { return ZelDBCheckRevision<::UMProfile>(); }
int UMUsersProp() { return ZelDBCheckRevision<::UMUsersProp>(); }
int UMGroups() { return ZelDBCheckRevision<::UMGroups>(); }
int UMUserGroup() { return ZelDBCheckRevision<::UMUserGroup>(); }
int UMUserGroupAssocTriggerRows() { return ZelDBCheckRevision<::UMUserGroupAssocTriggerRows>(); }
int UMGroupsProp() { return ZelDBCheckRevision<::UMGroupsProp>(); }
int UMDSProviders() { return ZelDBCheckRevision<::UMDSProviders>(); }
int UMDSProviderProp() { return ZelDBCheckRevision<::UMDSProviderProp>(); }
int UMProviderStaticAttribute() { return ZelDBCheckRevision<::UMProviderStaticAttribute>(); }
int UMProviderDynamicType() { return ZelDBCheckRevision<::UMProviderDynamicType>(); }
int UMProviderTypeAttributeMap() { return ZelDBCheckRevision<::UMProviderTypeAttributeMap>(); }
int UMDSgroups() { return ZelDBCheckRevision<::UMDSgroups>(); }
int UMDSGroupMaps() { return ZelDBCheckRevision<::UMDSGroupMaps>(); }
int UMDSUserGroup() { return ZelDBCheckRevision<::UMDSUserGroup>(); }
int UMRuxSDKSessions() { return ZelDBCheckRevision<::UMRuxSDKSessions>(); }
int UMSessionAudit() { return ZelDBCheckRevision<::UMSessionAudit>(); }
int UMLoginFailedHistory() { return ZelDBCheckRevision<::UMLoginFailedHistory>(); }
int UMPassword() { return ZelDBCheckRevision<::UMPassword>(); }
int UMModLock() { return ZelDBCheckRevision<::UMModLock>(); }
int App_Tokens() { return ZelDBCheckRevision<::App_Tokens>(); }
int APP_BLAuthorizationCode() { return ZelDBCheckRevision<::APP_BLAuthorizationCode>(); }
int APP_Credentials() { return ZelDBCheckRevision<::APP_Credentials>(); }
int APP_CredentialAssoc() { return ZelDBCheckRevision<::APP_CredentialAssoc>(); }
int APP_CredProps() { return ZelDBCheckRevision<::APP_CredProps>(); }
int APP_CredPropsAppAssoc() { return ZelDBCheckRevision<::APP_CredPropsAppAssoc>(); }
int UMClientUserMap() { return ZelDBCheckRevision<::UMClientUserMap>(); }
int UMSearchstring() { return ZelDBCheckRevision<::UMSearchstring>(); }
int App_ThirdPartyUserMappings() { return ZelDBCheckRevision<::App_ThirdPartyUserMappings>(); }
int UserToTagXML() { return ZelDBCheckRevision<::UserToTagXML>(); }
int APP_Snmp() { return ZelDBCheckRevision<::APP_Snmp>(); }
int UMCategories() { return ZelDBCheckRevision<::UMCategories>(); }
int UMPermissions() { return ZelDBCheckRevision<::UMPermissions>(); }
int UMPermissionEntityTypeMap() { return ZelDBCheckRevision<::UMPermissionEntityTypeMap>(); }
int UMRoles() { return ZelDBCheckRevision<::UMRoles>(); }
int UMRolesPermissions() { return ZelDBCheckRevision<::UMRolesPermissions>(); }
int UMRolesWithPermissionsExpanded() {
  return ZelDBCheckRevision<::UMRolesWithPermissionsExpanded>();
}
int UMSecurityAssociations() { return ZelDBCheckRevision<::UMSecurityAssociations>(); }
int APP_RestoreAuthorizations() { return ZelDBCheckRevision<::APP_RestoreAuthorizations>(); }
int UMOwnerRoles() { return ZelDBCheckRevision<::UMOwnerRoles>(); }
int UMOwners() { return ZelDBCheckRevision<::UMOwners>(); }
int UMOperators() { return ZelDBCheckRevision<::UMOperators>(); }
int UMCapability() { return ZelDBCheckRevision<::UMCapability>(); }
int UMGroupCapability() { return ZelDBCheckRevision<::UMGroupCapability>(); }
int UMDM2EntityCapability() { return ZelDBCheckRevision<::UMDM2EntityCapability>(); }
int UMGroupAssociation() { return ZelDBCheckRevision<::UMGroupAssociation>(); }
int UMUserandGroupEntityAssociation() {
  return ZelDBCheckRevision<::UMUserandGroupEntityAssociation>();
}
int UMOwnerCredentials() { return ZelDBCheckRevision<::UMOwnerCredentials>(); }
int App_CompanyEntities() { return ZelDBCheckRevision<::App_CompanyEntities>(); }
int App_CompanyProp() { return ZelDBCheckRevision<::App_CompanyProp>(); }
int App_RKUserServices() { return ZelDBCheckRevision<::App_RKUserServices>(); }
int App_RKUserAccounts() { return ZelDBCheckRevision<::App_RKUserAccounts>(); }
int APP_UserAccounts() { return ZelDBCheckRevision<::APP_UserAccounts>(); }
int RK_OAuthApplication() { return ZelDBCheckRevision<::RK_OAuthApplication>(); }
int App_ThirdPartyApp() { return ZelDBCheckRevision<::App_ThirdPartyApp>(); }
int App_ThirdPartyAppProp() { return ZelDBCheckRevision<::App_ThirdPartyAppProp>(); }
int App_WebEditSession() { return ZelDBCheckRevision<::App_WebEditSession>(); }
int App_WebEditPendingFile() { return ZelDBCheckRevision<::App_WebEditPendingFile>(); }
int APP_ClientGroupAssocTrigger() { return ZelDBCheckRevision<::APP_ClientGroupAssocTrigger>(); }
int App_MessageHandler() { return ZelDBCheckRevision<::App_MessageHandler>(); }
}  // namespace ZelDBRevision
