// Generated from schema/ (subsystems 2 to 5) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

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

DBPLATFORM_TABLE(APP_iDAType)
DBPLATFORM_TABLE(APP_AppCompat)
DBPLATFORM_TABLE(APP_iDATypePropLookup)
DBPLATFORM_TABLE(APP_IDATypeHandlingInfo)
DBPLATFORM_TABLE(APP_AppTypeGroup)
DBPLATFORM_TABLE(APP_AppTypeGroupAssoc)
DBPLATFORM_TABLE(App_AppTypeGroups)
DBPLATFORM_TABLE(APP_RKP_prop)
DBPLATFORM_TABLE(APP_Client)
DBPLATFORM_TABLE(APP_ClientProp)
DBPLATFORM_TABLE(APP_ClientFileContentStorage)
DBPLATFORM_TABLE(APP_ClientInstallHistory)
DBPLATFORM_TABLE(APP_Platform)
DBPLATFORM_TABLE(APP_VMToPMMap)
DBPLATFORM_TABLE(App_Client_SkipInstall)
DBPLATFORM_TABLE(APP_RegisterClient)
DBPLATFORM_TABLE(APP_IDAName)
DBPLATFORM_TABLE(APP_IDAProp)
DBPLATFORM_TABLE(APP_InstanceName)
DBPLATFORM_TABLE(APP_InstanceProp)
DBPLATFORM_TABLE(APP_InstFilterFile)
DBPLATFORM_TABLE(APP_BackupSetName)
DBPLATFORM_TABLE(APP_BackupSetProp)
DBPLATFORM_TABLE(APP_BackupSetFilterFile)
DBPLATFORM_TABLE(APP_Application)
DBPLATFORM_TABLE(APP_SubClientProp)
DBPLATFORM_TABLE(APP_SubClientPropTemp)
DBPLATFORM_TABLE(APP_ScFilterFile)
DBPLATFORM_TABLE(APP_ScFilterFileTemp)
DBPLATFORM_TABLE(APP_SubClientTblsp)
DBPLATFORM_TABLE(APP_ScTblspFiles)
DBPLATFORM_TABLE(APP_ExtendedProperties)
DBPLATFORM_TABLE(APP_ComponentProp)
DBPLATFORM_TABLE(APP_ClientGroup)
DBPLATFORM_TABLE(APP_ClientGroupAssoc)
DBPLATFORM_TABLE(APP_ClientGroupProp)
DBPLATFORM_TABLE(App_ModelClientGroupAssociation)
DBPLATFORM_TABLE(DlpGroupProp)
DBPLATFORM_TABLE(DlpClientPass)
DBPLATFORM_TABLE(App_SCGUserProperty)
DBPLATFORM_TABLE(App_SCGRule)
DBPLATFORM_TABLE(App_SCGEnumTypes)
DBPLATFORM_TABLE(App_SCGClientGroupDependency)
DBPLATFORM_TABLE(App_SCGClientGroupRefreshed)
DBPLATFORM_TABLE(App_SCGDynamicEnumInfo)
DBPLATFORM_TABLE(App_SmartFolder)
DBPLATFORM_TABLE(App_SmartFolderProperty)
DBPLATFORM_TABLE(App_SmartFolderUserProperty)
DBPLATFORM_TABLE(APP_SmartFolderAssoc)
DBPLATFORM_TABLE(App_SmartFolderDynamicEnumInfo)
DBPLATFORM_TABLE(APP_RanVik)
DBPLATFORM_TABLE(APP_RanVikInfo)
DBPLATFORM_TABLE(APP_RanVikProp)
DBPLATFORM_TABLE(APP_GUID)
DBPLATFORM_TABLE(APP_RegistryStaticInfo)
DBPLATFORM_TABLE(VobCounter)
DBPLATFORM_TABLE(VobDRFull)
DBPLATFORM_TABLE(VobDRDiff)
DBPLATFORM_TABLE(APP_CustomCalendar)
DBPLATFORM_TABLE(APP_CustomCalendarMonths)
DBPLATFORM_TABLE(VobGlobalParam)
DBPLATFORM_TABLE(VobTunableParams)
DBPLATFORM_TABLE(VobTunableParamProps)
DBPLATFORM_TABLE(SchedTimeZone)
DBPLATFORM_TABLE(SchedTimeZoneRegion)
DBPLATFORM_TABLE(SchedTimeZoneToRegion)
DBPLATFORM_TABLE(SchedTimeZoneDates)
DBPLATFORM_TABLE(HXDBfragmentationInfo)
DBPLATFORM_TABLE(HXDBIndexMaintOps)
DBPLATFORM_TABLE(APP_AdvanceKeyInfo)
DBPLATFORM_TABLE(APP_AdvanceSettings)
DBPLATFORM_TABLE(APP_AdvanceSettingsEx)
DBPLATFORM_TABLE(RKRRanVikReadiness)
DBPLATFORM_TABLE(RKRToSubClient)
DBPLATFORM_TABLE(RKRClientToClient)
DBPLATFORM_TABLE(UMUsers)
DBPLATFORM_TABLE(UMUserPrefs)
DBPLATFORM_TABLE(UMProfile)
DBPLATFORM_TABLE(UMUsersProp)
DBPLATFORM_TABLE(UMGroups)
DBPLATFORM_TABLE(UMUserGroup)
DBPLATFORM_TABLE(UMUserGroupAssocTriggerRows)
DBPLATFORM_TABLE(UMGroupsProp)
DBPLATFORM_TABLE(UMDSProviders)
DBPLATFORM_TABLE(UMDSProviderProp)
DBPLATFORM_TABLE(UMProviderStaticAttribute)
DBPLATFORM_TABLE(UMProviderDynamicType)
DBPLATFORM_TABLE(UMProviderTypeAttributeMap)
DBPLATFORM_TABLE(UMDSgroups)
DBPLATFORM_TABLE(UMDSGroupMaps)
DBPLATFORM_TABLE(UMDSUserGroup)
DBPLATFORM_TABLE(UMRuxSDKSessions)
DBPLATFORM_TABLE(UMSessionAudit)
DBPLATFORM_TABLE(UMLoginFailedHistory)
DBPLATFORM_TABLE(UMPassword)
DBPLATFORM_TABLE(UMModLock)
DBPLATFORM_TABLE(App_Tokens)
DBPLATFORM_TABLE(APP_BLAuthorizationCode)
DBPLATFORM_TABLE(APP_Credentials)
DBPLATFORM_TABLE(APP_CredentialAssoc)
DBPLATFORM_TABLE(APP_CredProps)
DBPLATFORM_TABLE(APP_CredPropsAppAssoc)
DBPLATFORM_TABLE(UMClientUserMap)
DBPLATFORM_TABLE(UMSearchstring)
DBPLATFORM_TABLE(App_ThirdPartyUserMappings)
DBPLATFORM_TABLE(UserToTagXML)
DBPLATFORM_TABLE(APP_Snmp)
DBPLATFORM_TABLE(UMCategories)
DBPLATFORM_TABLE(UMPermissions)
DBPLATFORM_TABLE(UMPermissionEntityTypeMap)
DBPLATFORM_TABLE(UMRoles)
DBPLATFORM_TABLE(UMRolesPermissions)
DBPLATFORM_TABLE(UMRolesWithPermissionsExpanded)
DBPLATFORM_TABLE(UMSecurityAssociations)
DBPLATFORM_TABLE(APP_RestoreAuthorizations)
DBPLATFORM_TABLE(UMOwnerRoles)
DBPLATFORM_TABLE(UMOwners)
DBPLATFORM_TABLE(UMOperators)
DBPLATFORM_TABLE(UMCapability)
DBPLATFORM_TABLE(UMGroupCapability)
DBPLATFORM_TABLE(UMDM2EntityCapability)
DBPLATFORM_TABLE(UMGroupAssociation)
DBPLATFORM_TABLE(UMUserandGroupEntityAssociation)
DBPLATFORM_TABLE(UMOwnerCredentials)
DBPLATFORM_TABLE(App_CompanyEntities)
DBPLATFORM_TABLE(App_CompanyProp)
DBPLATFORM_TABLE(App_RKUserServices)
DBPLATFORM_TABLE(App_RKUserAccounts)
DBPLATFORM_TABLE(APP_UserAccounts)
DBPLATFORM_TABLE(RK_OAuthApplication)
DBPLATFORM_TABLE(App_ThirdPartyApp)
DBPLATFORM_TABLE(App_ThirdPartyAppProp)
DBPLATFORM_TABLE(App_WebEditSession)
DBPLATFORM_TABLE(App_WebEditPendingFile)
DBPLATFORM_TABLE(APP_ClientGroupAssocTrigger)
DBPLATFORM_TABLE(App_MessageHandler)
