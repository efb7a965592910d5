// Generated from schema/ (subsystems 2 to 5) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// Compiler-given sizes and offsets of generated tables, for the catalogue test.

#include "support/TableProbe.h"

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

// The bindings are not standard-layout; their single base makes offsetof well defined.
#pragma GCC diagnostic ignored "-Winvalid-offsetof"

// clang-format off
static const TableProbes probes{{
    ZELDB_PROBE(APP_iDAType, 7, ({offsetof(APP_iDAType_t, type), offsetof(APP_iDAType_t, name), offsetof(APP_iDAType_t, treeType), offsetof(APP_iDAType_t, AppGroup1), offsetof(APP_iDAType_t, priority), offsetof(APP_iDAType_t, caseSensitivity), offsetof(APP_iDAType_t, dirOrder), offsetof(APP_iDAType_t, dirDelim), offsetof(APP_iDAType_t, updateRecoSec), offsetof(APP_iDAType_t, chunkSizeMB), offsetof(APP_iDAType_t, updateIntervalSec), offsetof(APP_iDAType_t, rkpType), offsetof(APP_iDAType_t, isCWEjobValid), offsetof(APP_iDAType_t, displayName), offsetof(APP_iDAType_t, indexSpaceSaver)})),
    ZELDB_PROBE(APP_AppCompat, 8, ({offsetof(APP_AppCompat_t, srcAppType), offsetof(APP_AppCompat_t, destAppType)})),
    ZELDB_PROBE(APP_iDATypePropLookup, 51, ({offsetof(APP_iDATypePropLookup_t, appType), offsetof(APP_iDATypePropLookup_t, priority), offsetof(APP_iDATypePropLookup_t, caseSensitivity), offsetof(APP_iDATypePropLookup_t, dirOrder), offsetof(APP_iDATypePropLookup_t, dirDelim), offsetof(APP_iDATypePropLookup_t, updateRecoSec), offsetof(APP_iDATypePropLookup_t, chunkSizeMB), offsetof(APP_iDATypePropLookup_t, updateIntervalSec)})),
    ZELDB_PROBE(APP_IDATypeHandlingInfo, 52, ({offsetof(APP_IDATypeHandlingInfo_t, appTypeId), offsetof(APP_IDATypeHandlingInfo_t, isDMAppType), offsetof(APP_IDATypeHandlingInfo_t, requiresIndexing), offsetof(APP_IDATypeHandlingInfo_t, ignoreJobRetention)})),
    ZELDB_PROBE(APP_AppTypeGroup, 54, ({offsetof(APP_AppTypeGroup_t, typeOfGroup), offsetof(APP_AppTypeGroup_t, appTypeGroupId), offsetof(APP_AppTypeGroup_t, groupName)})),
    ZELDB_PROBE(APP_AppTypeGroupAssoc, 55, ({offsetof(APP_AppTypeGroupAssoc_t, typeOfGroup), offsetof(APP_AppTypeGroupAssoc_t, appGroupId), offsetof(APP_AppTypeGroupAssoc_t, appTypeId)})),
    ZELDB_PROBE(App_AppTypeGroups, 57, ({offsetof(App_AppTypeGroups_t, appTypeId), offsetof(App_AppTypeGroups_t, osGroup), offsetof(App_AppTypeGroups_t, App), offsetof(App_AppTypeGroups_t, appGroup)})),
    ZELDB_PROBE(APP_RKP_prop, 62, ({offsetof(APP_RKP_prop_t, id), offsetof(APP_RKP_prop_t, attrName), offsetof(APP_RKP_prop_t, attrType), offsetof(APP_RKP_prop_t, componentLevel), offsetof(APP_RKP_prop_t, appTypeId), offsetof(APP_RKP_prop_t, attrVal), offsetof(APP_RKP_prop_t, isPIT)})),
    ZELDB_PROBE(APP_Client, 9, ({offsetof(APP_Client_t, id), offsetof(APP_Client_t, name), offsetof(APP_Client_t, simOperatingSystemId), offsetof(APP_Client_t, net_hostname), offsetof(APP_Client_t, client_password), offsetof(APP_Client_t, refTime), offsetof(APP_Client_t, modified), offsetof(APP_Client_t, offlineEntity), offsetof(APP_Client_t, offlineTimeStamp), offsetof(APP_Client_t, hxHostName), offsetof(APP_Client_t, clientDescription), offsetof(APP_Client_t, jobResultDir), offsetof(APP_Client_t, clientSkewTime), offsetof(APP_Client_t, zeldPort), offsetof(APP_Client_t, evmgrcPort), offsetof(APP_Client_t, status), offsetof(APP_Client_t, releaseId), offsetof(APP_Client_t, spaceCheckFlags), offsetof(APP_Client_t, rkpId), offsetof(APP_Client_t, rkpTime), offsetof(APP_Client_t, origRKId), offsetof(APP_Client_t, GUID), offsetof(APP_Client_t, specialClientFlags), offsetof(APP_Client_t, displayName)})),
    ZELDB_PROBE(APP_ClientProp, 10, ({offsetof(APP_ClientProp_t, id), offsetof(APP_ClientProp_t, componentNameId), offsetof(APP_ClientProp_t, attrName), offsetof(APP_ClientProp_t, attrType), offsetof(APP_ClientProp_t, attrVal), offsetof(APP_ClientProp_t, created), offsetof(APP_ClientProp_t, modified), offsetof(APP_ClientProp_t, rkpId)})),
    ZELDB_PROBE(APP_ClientFileContentStorage, 11, ({offsetof(APP_ClientFileContentStorage_t, id), offsetof(APP_ClientFileContentStorage_t, clientId), offsetof(APP_ClientFileContentStorage_t, attrName), offsetof(APP_ClientFileContentStorage_t, fileContent)})),
    ZELDB_PROBE(APP_ClientInstallHistory, 12, ({offsetof(APP_ClientInstallHistory_t, clientId), offsetof(APP_ClientInstallHistory_t, installTime), offsetof(APP_ClientInstallHistory_t, uninstallTime)})),
    ZELDB_PROBE(APP_Platform, 16, ({offsetof(APP_Platform_t, clientId), offsetof(APP_Platform_t, platformType), offsetof(APP_Platform_t, install_dir), offsetof(APP_Platform_t, refTime)})),
    ZELDB_PROBE(APP_VMToPMMap, 63, ({offsetof(APP_VMToPMMap_t, VMClientId), offsetof(APP_VMToPMMap_t, PMClientId)})),
    ZELDB_PROBE(App_Client_SkipInstall, 70, ({offsetof(App_Client_SkipInstall_t, id), offsetof(App_Client_SkipInstall_t, hostName), offsetof(App_Client_SkipInstall_t, reasonForSkip)})),
    ZELDB_PROBE(APP_RegisterClient, 103, ({offsetof(APP_RegisterClient_t, name), offsetof(APP_RegisterClient_t, targetRKId), offsetof(APP_RegisterClient_t, userName), offsetof(APP_RegisterClient_t, password), offsetof(APP_RegisterClient_t, clientGroup), offsetof(APP_RegisterClient_t, subclientPolicy), offsetof(APP_RegisterClient_t, storagePolicy), offsetof(APP_RegisterClient_t, flag), offsetof(APP_RegisterClient_t, created), offsetof(APP_RegisterClient_t, lastAccessed)})),
    ZELDB_PROBE(APP_IDAName, 39, ({offsetof(APP_IDAName_t, id), offsetof(APP_IDAName_t, clientId), offsetof(APP_IDAName_t, appTypeId), offsetof(APP_IDAName_t, status), offsetof(APP_IDAName_t, refTime), offsetof(APP_IDAName_t, modified), offsetof(APP_IDAName_t, rkpId), offsetof(APP_IDAName_t, rkpTime)})),
    ZELDB_PROBE(APP_IDAProp, 41, ({offsetof(APP_IDAProp_t, id), offsetof(APP_IDAProp_t, componentNameId), offsetof(APP_IDAProp_t, attrName), offsetof(APP_IDAProp_t, attrType), offsetof(APP_IDAProp_t, attrVal), offsetof(APP_IDAProp_t, created), offsetof(APP_IDAProp_t, modified), offsetof(APP_IDAProp_t, rkpId)})),
    ZELDB_PROBE(APP_InstanceName, 18, ({offsetof(APP_InstanceName_t, id), offsetof(APP_InstanceName_t, name), offsetof(APP_InstanceName_t, refTime), offsetof(APP_InstanceName_t, modified), offsetof(APP_InstanceName_t, status), offsetof(APP_InstanceName_t, rkpId), offsetof(APP_InstanceName_t, rkpTime), offsetof(APP_InstanceName_t, origRKId), offsetof(APP_InstanceName_t, GUID)})),
    ZELDB_PROBE(APP_InstanceProp, 19, ({offsetof(APP_InstanceProp_t, id), offsetof(APP_InstanceProp_t, componentNameId), offsetof(APP_InstanceProp_t, attrName), offsetof(APP_InstanceProp_t, attrType), offsetof(APP_InstanceProp_t, attrVal), offsetof(APP_InstanceProp_t, created), offsetof(APP_InstanceProp_t, modified), offsetof(APP_InstanceProp_t, rkpId)})),
    ZELDB_PROBE(APP_InstFilterFile, 20, ({offsetof(APP_InstFilterFile_t, componentNameId), offsetof(APP_InstFilterFile_t, type), offsetof(APP_InstFilterFile_t, fileName), offsetof(APP_InstFilterFile_t, created), offsetof(APP_InstFilterFile_t, modified), offsetof(APP_InstFilterFile_t, id)})),
    ZELDB_PROBE(APP_BackupSetName, 21, ({offsetof(APP_BackupSetName_t, id), offsetof(APP_BackupSetName_t, name), offsetof(APP_BackupSetName_t, refTime), offsetof(APP_BackupSetName_t, modified), offsetof(APP_BackupSetName_t, status), offsetof(APP_BackupSetName_t, rkpId), offsetof(APP_BackupSetName_t, rkpTime), offsetof(APP_BackupSetName_t, origRKId), offsetof(APP_BackupSetName_t, GUID)})),
    ZELDB_PROBE(APP_BackupSetProp, 22, ({offsetof(APP_BackupSetProp_t, id), offsetof(APP_BackupSetProp_t, componentNameId), offsetof(APP_BackupSetProp_t, attrName), offsetof(APP_BackupSetProp_t, attrType), offsetof(APP_BackupSetProp_t, attrVal), offsetof(APP_BackupSetProp_t, created), offsetof(APP_BackupSetProp_t, modified), offsetof(APP_BackupSetProp_t, rkpId)})),
    ZELDB_PROBE(APP_BackupSetFilterFile, 23, ({offsetof(APP_BackupSetFilterFile_t, componentNameId), offsetof(APP_BackupSetFilterFile_t, type), offsetof(APP_BackupSetFilterFile_t, fileName), offsetof(APP_BackupSetFilterFile_t, created), offsetof(APP_BackupSetFilterFile_t, modified)})),
    ZELDB_PROBE(APP_Application, 24, ({offsetof(APP_Application_t, id), offsetof(APP_Application_t, clientId), offsetof(APP_Application_t, appTypeId), offsetof(APP_Application_t, instance), offsetof(APP_Application_t, backupSet), offsetof(APP_Application_t, appNumber), offsetof(APP_Application_t, dataArchGrpID), offsetof(APP_Application_t, logArchGrpID), offsetof(APP_Application_t, refTime), offsetof(APP_Application_t, modified), offsetof(APP_Application_t, subclientName), offsetof(APP_Application_t, subclientStatus), offsetof(APP_Application_t, rkpId), offsetof(APP_Application_t, rkpTime), offsetof(APP_Application_t, origRKId), offsetof(APP_Application_t, GUID)})),
    ZELDB_PROBE(APP_SubClientProp, 25, ({offsetof(APP_SubClientProp_t, id), offsetof(APP_SubClientProp_t, componentNameId), offsetof(APP_SubClientProp_t, attrName), offsetof(APP_SubClientProp_t, attrType), offsetof(APP_SubClientProp_t, attrVal), offsetof(APP_SubClientProp_t, created), offsetof(APP_SubClientProp_t, modified), offsetof(APP_SubClientProp_t, rkpId)})),
    ZELDB_PROBE(APP_SubClientPropTemp, 28, ({offsetof(APP_SubClientPropTemp_t, id), offsetof(APP_SubClientPropTemp_t, attrName), offsetof(APP_SubClientPropTemp_t, attrType), offsetof(APP_SubClientPropTemp_t, attrVal)})),
    ZELDB_PROBE(APP_ScFilterFile, 27, ({offsetof(APP_ScFilterFile_t, id), offsetof(APP_ScFilterFile_t, componentNameId), offsetof(APP_ScFilterFile_t, type), offsetof(APP_ScFilterFile_t, fileName), offsetof(APP_ScFilterFile_t, created), offsetof(APP_ScFilterFile_t, modified), offsetof(APP_ScFilterFile_t, rkpId)})),
    ZELDB_PROBE(APP_ScFilterFileTemp, 29, ({offsetof(APP_ScFilterFileTemp_t, fileName)})),
    ZELDB_PROBE(APP_SubClientTblsp, 30, ({offsetof(APP_SubClientTblsp_t, id), offsetof(APP_SubClientTblsp_t, componentNameId), offsetof(APP_SubClientTblsp_t, tblspaceName), offsetof(APP_SubClientTblsp_t, created), offsetof(APP_SubClientTblsp_t, modified), offsetof(APP_SubClientTblsp_t, id2)})),
    ZELDB_PROBE(APP_ScTblspFiles, 31, ({offsetof(APP_ScTblspFiles_t, tablespaceId), offsetof(APP_ScTblspFiles_t, fileName), offsetof(APP_ScTblspFiles_t, created), offsetof(APP_ScTblspFiles_t, modified)})),
    ZELDB_PROBE(APP_ExtendedProperties, 50, ({offsetof(APP_ExtendedProperties_t, clientId), offsetof(APP_ExtendedProperties_t, appTypeId), offsetof(APP_ExtendedProperties_t, instance), offsetof(APP_ExtendedProperties_t, backupSet), offsetof(APP_ExtendedProperties_t, subclientId), offsetof(APP_ExtendedProperties_t, attrType), offsetof(APP_ExtendedProperties_t, attrName), offsetof(APP_ExtendedProperties_t, attrVal), offsetof(APP_ExtendedProperties_t, MD5), offsetof(APP_ExtendedProperties_t, created), offsetof(APP_ExtendedProperties_t, modified), offsetof(APP_ExtendedProperties_t, rkpId)})),
    ZELDB_PROBE(APP_ComponentProp, 26, ({offsetof(APP_ComponentProp_t, id), offsetof(APP_ComponentProp_t, componentType), offsetof(APP_ComponentProp_t, componentId), offsetof(APP_ComponentProp_t, propertyTypeId), offsetof(APP_ComponentProp_t, dataType), offsetof(APP_ComponentProp_t, longVal), offsetof(APP_ComponentProp_t, longlongVal), offsetof(APP_ComponentProp_t, stringVal), offsetof(APP_ComponentProp_t, created), offsetof(APP_ComponentProp_t, modified)})),
    ZELDB_PROBE(APP_ClientGroup, 42, ({offsetof(APP_ClientGroup_t, id), offsetof(APP_ClientGroup_t, name), offsetof(APP_ClientGroup_t, description), offsetof(APP_ClientGroup_t, flag), offsetof(APP_ClientGroup_t, status), offsetof(APP_ClientGroup_t, userId), offsetof(APP_ClientGroup_t, refTime), offsetof(APP_ClientGroup_t, modified), offsetof(APP_ClientGroup_t, fwPorts), offsetof(APP_ClientGroup_t, origRKId), offsetof(APP_ClientGroup_t, GUID)})),
    ZELDB_PROBE(APP_ClientGroupAssoc, 43, ({offsetof(APP_ClientGroupAssoc_t, clientGroupId), offsetof(APP_ClientGroupAssoc_t, clientId)})),
    ZELDB_PROBE(APP_ClientGroupProp, 164, ({offsetof(APP_ClientGroupProp_t, id), offsetof(APP_ClientGroupProp_t, componentNameId), offsetof(APP_ClientGroupProp_t, attrName), offsetof(APP_ClientGroupProp_t, attrType), offsetof(APP_ClientGroupProp_t, attrVal), offsetof(APP_ClientGroupProp_t, created), offsetof(APP_ClientGroupProp_t, modified)})),
    ZELDB_PROBE(App_ModelClientGroupAssociation, 109, ({offsetof(App_ModelClientGroupAssociation_t, ModelClientName), offsetof(App_ModelClientGroupAssociation_t, ModelClientGroupName)})),
    ZELDB_PROBE(DlpGroupProp, 369, ({offsetof(DlpGroupProp_t, id), offsetof(DlpGroupProp_t, groupId), offsetof(DlpGroupProp_t, attrName), offsetof(DlpGroupProp_t, attrVal), offsetof(DlpGroupProp_t, created), offsetof(DlpGroupProp_t, modified), offsetof(DlpGroupProp_t, flag)})),
    ZELDB_PROBE(DlpClientPass, 375, ({offsetof(DlpClientPass_t, id), offsetof(DlpClientPass_t, clientId), offsetof(DlpClientPass_t, created), offsetof(DlpClientPass_t, flags), offsetof(DlpClientPass_t, passPhrase)})),
    ZELDB_PROBE(App_SCGUserProperty, 1023, ({offsetof(App_SCGUserProperty_t, id), offsetof(App_SCGUserProperty_t, name), offsetof(App_SCGUserProperty_t, label), offsetof(App_SCGUserProperty_t, localeMsgId), offsetof(App_SCGUserProperty_t, ptype), offsetof(App_SCGUserProperty_t, funcName), offsetof(App_SCGUserProperty_t, description), offsetof(App_SCGUserProperty_t, complex), offsetof(App_SCGUserProperty_t, ownerId), offsetof(App_SCGUserProperty_t, created), offsetof(App_SCGUserProperty_t, modified), offsetof(App_SCGUserProperty_t, enabled), offsetof(App_SCGUserProperty_t, flags)})),
    ZELDB_PROBE(App_SCGRule, 1024, ({offsetof(App_SCGRule_t, id), offsetof(App_SCGRule_t, scgId), offsetof(App_SCGRule_t, ruleXml), offsetof(App_SCGRule_t, ruleQuery), offsetof(App_SCGRule_t, ownerId), offsetof(App_SCGRule_t, created), offsetof(App_SCGRule_t, modified), offsetof(App_SCGRule_t, flag)})),
    ZELDB_PROBE(App_SCGEnumTypes, 1025, ({offsetof(App_SCGEnumTypes_t, id), offsetof(App_SCGEnumTypes_t, enumName), offsetof(App_SCGEnumTypes_t, enumValue), offsetof(App_SCGEnumTypes_t, enumLabel)})),
    ZELDB_PROBE(App_SCGClientGroupDependency, 1026, ({offsetof(App_SCGClientGroupDependency_t, associatedGrpId), offsetof(App_SCGClientGroupDependency_t, ownerGrpId)})),
    ZELDB_PROBE(App_SCGClientGroupRefreshed, 1027, ({offsetof(App_SCGClientGroupRefreshed_t, refreshId), offsetof(App_SCGClientGroupRefreshed_t, refreshedGrpId)})),
    ZELDB_PROBE(App_SCGDynamicEnumInfo, 1028, ({offsetof(App_SCGDynamicEnumInfo_t, id), offsetof(App_SCGDynamicEnumInfo_t, enumName), offsetof(App_SCGDynamicEnumInfo_t, dynEnumSp)})),
    ZELDB_PROBE(App_SmartFolder, 1055, ({offsetof(App_SmartFolder_t, id), offsetof(App_SmartFolder_t, name), offsetof(App_SmartFolder_t, description), offsetof(App_SmartFolder_t, folderType), offsetof(App_SmartFolder_t, flag), offsetof(App_SmartFolder_t, status), offsetof(App_SmartFolder_t, rawXml), offsetof(App_SmartFolder_t, ruleQuery), offsetof(App_SmartFolder_t, ownerId), offsetof(App_SmartFolder_t, created), offsetof(App_SmartFolder_t, modified), offsetof(App_SmartFolder_t, origRKId), offsetof(App_SmartFolder_t, GUID)})),
    ZELDB_PROBE(App_SmartFolderProperty, 1056, ({offsetof(App_SmartFolderProperty_t, id), offsetof(App_SmartFolderProperty_t, folderType), offsetof(App_SmartFolderProperty_t, name), offsetof(App_SmartFolderProperty_t, label), offsetof(App_SmartFolderProperty_t, localeMsgId), offsetof(App_SmartFolderProperty_t, ptype), offsetof(App_SmartFolderProperty_t, funcName), offsetof(App_SmartFolderProperty_t, description), offsetof(App_SmartFolderProperty_t, complex), offsetof(App_SmartFolderProperty_t, created), offsetof(App_SmartFolderProperty_t, modified)})),
    ZELDB_PROBE(App_SmartFolderUserProperty, 1057, ({offsetof(App_SmartFolderUserProperty_t, id), offsetof(App_SmartFolderUserProperty_t, folderType), offsetof(App_SmartFolderUserProperty_t, name), offsetof(App_SmartFolderUserProperty_t, label), offsetof(App_SmartFolderUserProperty_t, localeMsgId), offsetof(App_SmartFolderUserProperty_t, ptype), offsetof(App_SmartFolderUserProperty_t, funcName), offsetof(App_SmartFolderUserProperty_t, description), offsetof(App_SmartFolderUserProperty_t, complex), offsetof(App_SmartFolderUserProperty_t, ownerId), offsetof(App_SmartFolderUserProperty_t, created), offsetof(App_SmartFolderUserProperty_t, modified), offsetof(App_SmartFolderUserProperty_t, enabled)})),
    ZELDB_PROBE(APP_SmartFolderAssoc, 1058, ({offsetof(APP_SmartFolderAssoc_t, folderId), offsetof(APP_SmartFolderAssoc_t, componentType), offsetof(APP_SmartFolderAssoc_t, componentId), offsetof(APP_SmartFolderAssoc_t, status), offsetof(APP_SmartFolderAssoc_t, created), offsetof(APP_SmartFolderAssoc_t, modified)})),
    ZELDB_PROBE(App_SmartFolderDynamicEnumInfo, 1059, ({offsetof(App_SmartFolderDynamicEnumInfo_t, id), offsetof(App_SmartFolderDynamicEnumInfo_t, folderType), offsetof(App_SmartFolderDynamicEnumInfo_t, enumName), offsetof(App_SmartFolderDynamicEnumInfo_t, dynEnumSp)})),
    ZELDB_PROBE(APP_RanVik, 6, ({offsetof(APP_RanVik_t, id), offsetof(APP_RanVik_t, number), offsetof(APP_RanVik_t, clientId), offsetof(APP_RanVik_t, parentId), offsetof(APP_RanVik_t, aliasName), offsetof(APP_RanVik_t, flags), offsetof(APP_RanVik_t, refTime), offsetof(APP_RanVik_t, userName), offsetof(APP_RanVik_t, userPassword), offsetof(APP_RanVik_t, smtpServer), offsetof(APP_RanVik_t, timeZone), offsetof(APP_RanVik_t, ipAddress), offsetof(APP_RanVik_t, modified), offsetof(APP_RanVik_t, rkOpMode), offsetof(APP_RanVik_t, drIpAddress), offsetof(APP_RanVik_t, encNumber), offsetof(APP_RanVik_t, hxGUID), offsetof(APP_RanVik_t, type)})),
    ZELDB_PROBE(APP_RanVikInfo, 104, ({offsetof(APP_RanVikInfo_t, ranvikId), offsetof(APP_RanVikInfo_t, RKHostName), offsetof(APP_RanVikInfo_t, sqlInstance), offsetof(APP_RanVikInfo_t, sqlAccessInfo), offsetof(APP_RanVikInfo_t, firewallConnectionType), offsetof(APP_RanVikInfo_t, ProxyClientName), offsetof(APP_RanVikInfo_t, ProxyHostName), offsetof(APP_RanVikInfo_t, ProxyPortNumber), offsetof(APP_RanVikInfo_t, FWConfig)})),
    ZELDB_PROBE(APP_RanVikProp, 1005, ({offsetof(APP_RanVikProp_t, RanVikId), offsetof(APP_RanVikProp_t, LastEventID), offsetof(APP_RanVikProp_t, LastEventUpdateTime), offsetof(APP_RanVikProp_t, LastJobUpdateTime), offsetof(APP_RanVikProp_t, LastCompletedJobUpdateTime), offsetof(APP_RanVikProp_t, LastMaxChunkId), offsetof(APP_RanVikProp_t, RanvikType), offsetof(APP_RanVikProp_t, WebEndpoints)})),
    ZELDB_PROBE(APP_GUID, 53, ({offsetof(APP_GUID_t, GUID), offsetof(APP_GUID_t, name), offsetof(APP_GUID_t, status)})),
    ZELDB_PROBE(APP_RegistryStaticInfo, 69, ({offsetof(APP_RegistryStaticInfo_t, id), offsetof(APP_RegistryStaticInfo_t, SubKey), offsetof(APP_RegistryStaticInfo_t, Type), offsetof(APP_RegistryStaticInfo_t, KeyPath), offsetof(APP_RegistryStaticInfo_t, readOnly)})),
    ZELDB_PROBE(VobCounter, 3, ({offsetof(VobCounter_t, id), offsetof(VobCounter_t, name), offsetof(VobCounter_t, next_h), offsetof(VobCounter_t, next_l)})),
    ZELDB_PROBE(VobDRFull, 1, ({offsetof(VobDRFull_t, id), offsetof(VobDRFull_t, timeStamp), offsetof(VobDRFull_t, state), offsetof(VobDRFull_t, dirName), offsetof(VobDRFull_t, fileName), offsetof(VobDRFull_t, jobId), offsetof(VobDRFull_t, ranVikId), offsetof(VobDRFull_t, fileName_srm), offsetof(VobDRFull_t, fileName_pelvo), offsetof(VobDRFull_t, cloudDRFolderName)})),
    ZELDB_PROBE(VobDRDiff, 2, ({offsetof(VobDRDiff_t, id), offsetof(VobDRDiff_t, full_id), offsetof(VobDRDiff_t, timeStamp), offsetof(VobDRDiff_t, state), offsetof(VobDRDiff_t, fileName), offsetof(VobDRDiff_t, fileName_srm), offsetof(VobDRDiff_t, fileName_pelvo), offsetof(VobDRDiff_t, jobId), offsetof(VobDRDiff_t, ranVikId), offsetof(VobDRDiff_t, cloudDRFolderName)})),
    ZELDB_PROBE(APP_CustomCalendar, 4, ({offsetof(APP_CustomCalendar_t, id), offsetof(APP_CustomCalendar_t, name), offsetof(APP_CustomCalendar_t, beginYear), offsetof(APP_CustomCalendar_t, beginMonth), offsetof(APP_CustomCalendar_t, beginDate), offsetof(APP_CustomCalendar_t, noOfyears), offsetof(APP_CustomCalendar_t, isDefault), offsetof(APP_CustomCalendar_t, calType), offsetof(APP_CustomCalendar_t, createdTime), offsetof(APP_CustomCalendar_t, modifiedTime), offsetof(APP_CustomCalendar_t, origRKId), offsetof(APP_CustomCalendar_t, GUID)})),
    ZELDB_PROBE(APP_CustomCalendarMonths, 5, ({offsetof(APP_CustomCalendarMonths_t, calendarId), offsetof(APP_CustomCalendarMonths_t, year), offsetof(APP_CustomCalendarMonths_t, month), offsetof(APP_CustomCalendarMonths_t, offset), offsetof(APP_CustomCalendarMonths_t, daysCount), offsetof(APP_CustomCalendarMonths_t, startDate), offsetof(APP_CustomCalendarMonths_t, endDate)})),
    ZELDB_PROBE(VobGlobalParam, 13, ({offsetof(VobGlobalParam_t, id), offsetof(VobGlobalParam_t, name), offsetof(VobGlobalParam_t, value), offsetof(VobGlobalParam_t, created), offsetof(VobGlobalParam_t, modified)})),
    ZELDB_PROBE(VobTunableParams, 14, ({offsetof(VobTunableParams_t, nVobTunableID), offsetof(VobTunableParams_t, nOrder), offsetof(VobTunableParams_t, sOperationType), offsetof(VobTunableParams_t, sDisplayName), offsetof(VobTunableParams_t, nDefaultValue), offsetof(VobTunableParams_t, nRecommendedValue), offsetof(VobTunableParams_t, sDescription), offsetof(VobTunableParams_t, sSetXML), offsetof(VobTunableParams_t, nEnabled)})),
    ZELDB_PROBE(VobTunableParamProps, 15, ({offsetof(VobTunableParamProps_t, nVobTunableID), offsetof(VobTunableParamProps_t, sPropertyName), offsetof(VobTunableParamProps_t, sPropertyValue)})),
    ZELDB_PROBE(SchedTimeZone, 34, ({offsetof(SchedTimeZone_t, TimeZoneID), offsetof(SchedTimeZone_t, TimeZoneName), offsetof(SchedTimeZone_t, TimeZoneStdName), offsetof(SchedTimeZone_t, DSTFlag), offsetof(SchedTimeZone_t, Bias), offsetof(SchedTimeZone_t, STDBias), offsetof(SchedTimeZone_t, STDMonth), offsetof(SchedTimeZone_t, STDDayOfWeek), offsetof(SchedTimeZone_t, STDDay), offsetof(SchedTimeZone_t, STDSeconds), offsetof(SchedTimeZone_t, DSTBias), offsetof(SchedTimeZone_t, DSTMonth), offsetof(SchedTimeZone_t, DSTDayOfWeek), offsetof(SchedTimeZone_t, DSTDay), offsetof(SchedTimeZone_t, DSTSeconds), offsetof(SchedTimeZone_t, Flags), offsetof(SchedTimeZone_t, WindowsTimeZoneStdName)}), ZELDB_PROBE_MEMBER(SchedTimeZone, m_uColumnReserve_TimeZoneName)),
    ZELDB_PROBE(SchedTimeZoneRegion, 35, ({offsetof(SchedTimeZoneRegion_t, regionId), offsetof(SchedTimeZoneRegion_t, regionName), offsetof(SchedTimeZoneRegion_t, localeMsgId)})),
    ZELDB_PROBE(SchedTimeZoneToRegion, 36, ({offsetof(SchedTimeZoneToRegion_t, id), offsetof(SchedTimeZoneToRegion_t, tzStdName), offsetof(SchedTimeZoneToRegion_t, regionId), offsetof(SchedTimeZoneToRegion_t, timeZoneID)})),
    ZELDB_PROBE(SchedTimeZoneDates, 37, ({offsetof(SchedTimeZoneDates_t, TimeZoneID), offsetof(SchedTimeZoneDates_t, Year), offsetof(SchedTimeZoneDates_t, TimeZoneName), offsetof(SchedTimeZoneDates_t, TimeZoneStdName), offsetof(SchedTimeZoneDates_t, DSTFlag), offsetof(SchedTimeZoneDates_t, Bias), offsetof(SchedTimeZoneDates_t, STDBias), offsetof(SchedTimeZoneDates_t, STDDate), offsetof(SchedTimeZoneDates_t, DSTBias), offsetof(SchedTimeZoneDates_t, DSTDate)}), ZELDB_PROBE_MEMBER(SchedTimeZoneDates, m_uColumnReserve_TimeZoneName)),
    ZELDB_PROBE(HXDBfragmentationInfo, 893, ({offsetof(HXDBfragmentationInfo_t, ID), offsetof(HXDBfragmentationInfo_t, DBID), offsetof(HXDBfragmentationInfo_t, DBName), offsetof(HXDBfragmentationInfo_t, ObjectID), offsetof(HXDBfragmentationInfo_t, Objectname), offsetof(HXDBfragmentationInfo_t, Index_id), offsetof(HXDBfragmentationInfo_t, Name), offsetof(HXDBfragmentationInfo_t, Type), offsetof(HXDBfragmentationInfo_t, Fill_factor), offsetof(HXDBfragmentationInfo_t, Rows), offsetof(HXDBfragmentationInfo_t, FragPercent), offsetof(HXDBfragmentationInfo_t, FragPctWindow), offsetof(HXDBfragmentationInfo_t, Page_count), offsetof(HXDBfragmentationInfo_t, fragment_count), offsetof(HXDBfragmentationInfo_t, IndexOrgOpStartTime), offsetof(HXDBfragmentationInfo_t, IndexOrgOpEndTime), offsetof(HXDBfragmentationInfo_t, PostFragPercent), offsetof(HXDBfragmentationInfo_t, PostFragment_Count), offsetof(HXDBfragmentationInfo_t, PostFragment_Pagecount), offsetof(HXDBfragmentationInfo_t, Points), offsetof(HXDBfragmentationInfo_t, Status), offsetof(HXDBfragmentationInfo_t, ErrorCode), offsetof(HXDBfragmentationInfo_t, ErrorDescription)})),
    ZELDB_PROBE(HXDBIndexMaintOps, 894, ({offsetof(HXDBIndexMaintOps_t, ID), offsetof(HXDBIndexMaintOps_t, BatchID), offsetof(HXDBIndexMaintOps_t, BatchStartDate), offsetof(HXDBIndexMaintOps_t, CurrentStatus), offsetof(HXDBIndexMaintOps_t, LastUpdated)})),
    ZELDB_PROBE(APP_AdvanceKeyInfo, 96, ({offsetof(APP_AdvanceKeyInfo_t, id), offsetof(APP_AdvanceKeyInfo_t, keyName), offsetof(APP_AdvanceKeyInfo_t, relativePath), offsetof(APP_AdvanceKeyInfo_t, type), offsetof(APP_AdvanceKeyInfo_t, defaultValue), offsetof(APP_AdvanceKeyInfo_t, allowedValues), offsetof(APP_AdvanceKeyInfo_t, minValue), offsetof(APP_AdvanceKeyInfo_t, maxValue), offsetof(APP_AdvanceKeyInfo_t, osType), offsetof(APP_AdvanceKeyInfo_t, supportedPlatforms), offsetof(APP_AdvanceKeyInfo_t, subSystem), offsetof(APP_AdvanceKeyInfo_t, keyDescription), offsetof(APP_AdvanceKeyInfo_t, additionalDocDescription), offsetof(APP_AdvanceKeyInfo_t, createdIn), offsetof(APP_AdvanceKeyInfo_t, scope), offsetof(APP_AdvanceKeyInfo_t, validUntilRelease), offsetof(APP_AdvanceKeyInfo_t, readOnly), offsetof(APP_AdvanceKeyInfo_t, supportedVersionsInformation)})),
    ZELDB_PROBE(APP_AdvanceSettings, 98, ({offsetof(APP_AdvanceSettings_t, id), offsetof(APP_AdvanceSettings_t, entityId), offsetof(APP_AdvanceSettings_t, keyName), offsetof(APP_AdvanceSettings_t, type), offsetof(APP_AdvanceSettings_t, relativePath), offsetof(APP_AdvanceSettings_t, value), offsetof(APP_AdvanceSettings_t, enabled), offsetof(APP_AdvanceSettings_t, deleted), offsetof(APP_AdvanceSettings_t, entityType), offsetof(APP_AdvanceSettings_t, sourceId), offsetof(APP_AdvanceSettings_t, sourceEntityType)})),
    ZELDB_PROBE(APP_AdvanceSettingsEx, 106, ({offsetof(APP_AdvanceSettingsEx_t, id), offsetof(APP_AdvanceSettingsEx_t, keyId), offsetof(APP_AdvanceSettingsEx_t, details), offsetof(APP_AdvanceSettingsEx_t, hidden)})),
    ZELDB_PROBE(RKRRanVikReadiness, 313, ({offsetof(RKRRanVikReadiness_t, RKRId), offsetof(RKRRanVikReadiness_t, RKRLevel), offsetof(RKRRanVikReadiness_t, RKRStartTime), offsetof(RKRRanVikReadiness_t, RKREndTime)})),
    ZELDB_PROBE(RKRToSubClient, 314, ({offsetof(RKRToSubClient_t, RKRId), offsetof(RKRToSubClient_t, ClientId), offsetof(RKRToSubClient_t, SubClientId), offsetof(RKRToSubClient_t, DataPathId), offsetof(RKRToSubClient_t, RKRResultFlag), offsetof(RKRToSubClient_t, lastUnCompBytes), offsetof(RKRToSubClient_t, lastCompBytes), offsetof(RKRToSubClient_t, capacityAvailable), offsetof(RKRToSubClient_t, appTypeId), offsetof(RKRToSubClient_t, dataWritten), offsetof(RKRToSubClient_t, RKRNetworkReadinessFlag), offsetof(RKRToSubClient_t, RKRResourceReadinessFlag)})),
    ZELDB_PROBE(RKRClientToClient, 315, ({offsetof(RKRClientToClient_t, FromClientId), offsetof(RKRClientToClient_t, FromClientInterfaceName), offsetof(RKRClientToClient_t, ToClientId), offsetof(RKRClientToClient_t, ToClientInterfaceName), offsetof(RKRClientToClient_t, NumberOfNWHops), offsetof(RKRClientToClient_t, NWDelayInMilliSec), offsetof(RKRClientToClient_t, LastUpdateTime), offsetof(RKRClientToClient_t, IsEnabled), offsetof(RKRClientToClient_t, Flag), offsetof(RKRClientToClient_t, errorCode), offsetof(RKRClientToClient_t, lastOnlineTime), offsetof(RKRClientToClient_t, serviceType), offsetof(RKRClientToClient_t, IsDip), offsetof(RKRClientToClient_t, lastOfflineTime)})),
    ZELDB_PROBE(UMUsers, 174, ({offsetof(UMUsers_t, id), offsetof(UMUsers_t, name), offsetof(UMUsers_t, description), offsetof(UMUsers_t, login), offsetof(UMUsers_t, password), offsetof(UMUsers_t, email), offsetof(UMUsers_t, datePasswordSet), offsetof(UMUsers_t, dateExpires), offsetof(UMUsers_t, policy), offsetof(UMUsers_t, enabled), offsetof(UMUsers_t, flags), offsetof(UMUsers_t, modified), offsetof(UMUsers_t, pVer), offsetof(UMUsers_t, Pager), offsetof(UMUsers_t, lastLogInTime), offsetof(UMUsers_t, credSetTime), offsetof(UMUsers_t, umDSproviderId), offsetof(UMUsers_t, userGuid), offsetof(UMUsers_t, origUserGuid), offsetof(UMUsers_t, origRKId), offsetof(UMUsers_t, salt), offsetof(UMUsers_t, companyId)}), ZELDB_PROBE_MEMBER(UMUsers, m_uColumnReserve_name), ZELDB_PROBE_MEMBER(UMUsers, m_uColumnReserve_login), ZELDB_PROBE_MEMBER(UMUsers, m_uColumnReserve_email)),
    ZELDB_PROBE(UMUserPrefs, 175, ({offsetof(UMUserPrefs_t, userId), offsetof(UMUserPrefs_t, value)})),
    ZELDB_PROBE(UMProfile, 183, ({offsetof(UMProfile_t, userId), offsetof(UMProfile_t, name), offsetof(UMProfile_t, value)})),
    ZELDB_PROBE(UMUsersProp, 191, ({offsetof(UMUsersProp_t, id), offsetof(UMUsersProp_t, componentNameId), offsetof(UMUsersProp_t, attrName), offsetof(UMUsersProp_t, attrType), offsetof(UMUsersProp_t, attrVal), offsetof(UMUsersProp_t, created), offsetof(UMUsersProp_t, modified)})),
    ZELDB_PROBE(UMGroups, 177, ({offsetof(UMGroups_t, id), offsetof(UMGroups_t, groupFlags), offsetof(UMGroups_t, allCapabilities), offsetof(UMGroups_t, allAssociations), offsetof(UMGroups_t, selfAssociation), offsetof(UMGroups_t, name), offsetof(UMGroups_t, description), offsetof(UMGroups_t, origRKId), offsetof(UMGroups_t, GUID), offsetof(UMGroups_t, umdsProviderId), offsetof(UMGroups_t, email), offsetof(UMGroups_t, lastCredSetTime)}), ZELDB_PROBE_MEMBER(UMGroups, m_uColumnReserve_name), ZELDB_PROBE_MEMBER(UMGroups, m_uColumnReserve_description)),
    ZELDB_PROBE(UMUserGroup, 180, ({offsetof(UMUserGroup_t, userId), offsetof(UMUserGroup_t, groupId), offsetof(UMUserGroup_t, flag), offsetof(UMUserGroup_t, umUserGroupId)})),
    ZELDB_PROBE(UMUserGroupAssocTriggerRows, 178, ({offsetof(UMUserGroupAssocTriggerRows_t, Id), offsetof(UMUserGroupAssocTriggerRows_t, userGroupId), offsetof(UMUserGroupAssocTriggerRows_t, userId), offsetof(UMUserGroupAssocTriggerRows_t, createdTime), offsetof(UMUserGroupAssocTriggerRows_t, operationType)})),
    ZELDB_PROBE(UMGroupsProp, 194, ({offsetof(UMGroupsProp_t, id), offsetof(UMGroupsProp_t, componentNameId), offsetof(UMGroupsProp_t, attrName), offsetof(UMGroupsProp_t, attrType), offsetof(UMGroupsProp_t, attrVal), offsetof(UMGroupsProp_t, created), offsetof(UMGroupsProp_t, modified)})),
    ZELDB_PROBE(UMDSProviders, 172, ({offsetof(UMDSProviders_t, id), offsetof(UMDSProviders_t, domainName), offsetof(UMDSProviders_t, hostName), offsetof(UMDSProviders_t, description), offsetof(UMDSProviders_t, login), offsetof(UMDSProviders_t, password), offsetof(UMDSProviders_t, trustedHostUser), offsetof(UMDSProviders_t, trustedHostPW), offsetof(UMDSProviders_t, flags), offsetof(UMDSProviders_t, enabled), offsetof(UMDSProviders_t, serviceType), offsetof(UMDSProviders_t, modified), offsetof(UMDSProviders_t, dnsRoot), offsetof(UMDSProviders_t, dnsRootStatus), offsetof(UMDSProviders_t, useSecureLdap), offsetof(UMDSProviders_t, origRKId), offsetof(UMDSProviders_t, GUID), offsetof(UMDSProviders_t, port), offsetof(UMDSProviders_t, resourceId), offsetof(UMDSProviders_t, checkTime), offsetof(UMDSProviders_t, ownerId), offsetof(UMDSProviders_t, ownerCompany)})),
    ZELDB_PROBE(UMDSProviderProp, 173, ({offsetof(UMDSProviderProp_t, id), offsetof(UMDSProviderProp_t, componentNameId), offsetof(UMDSProviderProp_t, attrName), offsetof(UMDSProviderProp_t, attrType), offsetof(UMDSProviderProp_t, attrVal), offsetof(UMDSProviderProp_t, created), offsetof(UMDSProviderProp_t, modified)})),
    ZELDB_PROBE(UMProviderStaticAttribute, 207, ({offsetof(UMProviderStaticAttribute_t, id), offsetof(UMProviderStaticAttribute_t, name), offsetof(UMProviderStaticAttribute_t, description), offsetof(UMProviderStaticAttribute_t, attributeString), offsetof(UMProviderStaticAttribute_t, flags)})),
    ZELDB_PROBE(UMProviderDynamicType, 208, ({offsetof(UMProviderDynamicType_t, id), offsetof(UMProviderDynamicType_t, name), offsetof(UMProviderDynamicType_t, description), offsetof(UMProviderDynamicType_t, type)})),
    ZELDB_PROBE(UMProviderTypeAttributeMap, 209, ({offsetof(UMProviderTypeAttributeMap_t, providerTypeId), offsetof(UMProviderTypeAttributeMap_t, attributeId), offsetof(UMProviderTypeAttributeMap_t, attributeString)})),
    ZELDB_PROBE(UMDSgroups, 184, ({offsetof(UMDSgroups_t, id), offsetof(UMDSgroups_t, umdsProviderId), offsetof(UMDSgroups_t, enabled), offsetof(UMDSgroups_t, name), offsetof(UMDSgroups_t, description), offsetof(UMDSgroups_t, email), offsetof(UMDSgroups_t, lastCredSetTime), offsetof(UMDSgroups_t, oldId)})),
    ZELDB_PROBE(UMDSGroupMaps, 185, ({offsetof(UMDSGroupMaps_t, umDSgroupId), offsetof(UMDSGroupMaps_t, umgroupId), offsetof(UMDSGroupMaps_t, flag), offsetof(UMDSGroupMaps_t, umdsGroupMapsId)})),
    ZELDB_PROBE(UMDSUserGroup, 186, ({offsetof(UMDSUserGroup_t, userId), offsetof(UMDSUserGroup_t, groupId), offsetof(UMDSUserGroup_t, flag), offsetof(UMDSUserGroup_t, umdsUserGroupId)})),
    ZELDB_PROBE(UMRuxSDKSessions, 190, ({offsetof(UMRuxSDKSessions_t, id), offsetof(UMRuxSDKSessions_t, userId), offsetof(UMRuxSDKSessions_t, GUID), offsetof(UMRuxSDKSessions_t, evmgrsSessionId), offsetof(UMRuxSDKSessions_t, userName), offsetof(UMRuxSDKSessions_t, password), offsetof(UMRuxSDKSessions_t, created), offsetof(UMRuxSDKSessions_t, lastAccessedTime), offsetof(UMRuxSDKSessions_t, referenceCount), offsetof(UMRuxSDKSessions_t, encryptedToken), offsetof(UMRuxSDKSessions_t, sessionFileLocation), offsetof(UMRuxSDKSessions_t, hostName), offsetof(UMRuxSDKSessions_t, consoleType), offsetof(UMRuxSDKSessions_t, timeout), offsetof(UMRuxSDKSessions_t, imp_userId), offsetof(UMRuxSDKSessions_t, tokenExpires), offsetof(UMRuxSDKSessions_t, location), offsetof(UMRuxSDKSessions_t, loginType)})),
    ZELDB_PROBE(UMSessionAudit, 204, ({offsetof(UMSessionAudit_t, id), offsetof(UMSessionAudit_t, userId), offsetof(UMSessionAudit_t, sessionId), offsetof(UMSessionAudit_t, createdTime), offsetof(UMSessionAudit_t, logoutTime), offsetof(UMSessionAudit_t, consoleType), offsetof(UMSessionAudit_t, host), offsetof(UMSessionAudit_t, remark), offsetof(UMSessionAudit_t, browserSessionId), offsetof(UMSessionAudit_t, location), offsetof(UMSessionAudit_t, flag), offsetof(UMSessionAudit_t, deviceId), offsetof(UMSessionAudit_t, LinkSessionId), offsetof(UMSessionAudit_t, timeout)})),
    ZELDB_PROBE(UMLoginFailedHistory, 187, ({offsetof(UMLoginFailedHistory_t, client), offsetof(UMLoginFailedHistory_t, login), offsetof(UMLoginFailedHistory_t, flags), offsetof(UMLoginFailedHistory_t, failedLoginTime), offsetof(UMLoginFailedHistory_t, groupId), offsetof(UMLoginFailedHistory_t, counter)})),
    ZELDB_PROBE(UMPassword, 17, ({offsetof(UMPassword_t, id), offsetof(UMPassword_t, clientId), offsetof(UMPassword_t, appTypeId), offsetof(UMPassword_t, userName), offsetof(UMPassword_t, password), offsetof(UMPassword_t, refTime)})),
    ZELDB_PROBE(UMModLock, 38, ({offsetof(UMModLock_t, id), offsetof(UMModLock_t, socketId), offsetof(UMModLock_t, userId), offsetof(UMModLock_t, state), offsetof(UMModLock_t, type1), offsetof(UMModLock_t, id1), offsetof(UMModLock_t, type2), offsetof(UMModLock_t, id2), offsetof(UMModLock_t, type3), offsetof(UMModLock_t, id3), offsetof(UMModLock_t, modTime), offsetof(UMModLock_t, timeOut)})),
    ZELDB_PROBE(App_Tokens, 83, ({offsetof(App_Tokens_t, tokenId), offsetof(App_Tokens_t, tokenType)})),
    ZELDB_PROBE(APP_BLAuthorizationCode, 110, ({offsetof(APP_BLAuthorizationCode_t, id), offsetof(APP_BLAuthorizationCode_t, authCode), offsetof(APP_BLAuthorizationCode_t, created)})),
    ZELDB_PROBE(APP_Credentials, 152, ({offsetof(APP_Credentials_t, credentialId), offsetof(APP_Credentials_t, credentialName), offsetof(APP_Credentials_t, recordType), offsetof(APP_Credentials_t, userName), offsetof(APP_Credentials_t, password), offsetof(APP_Credentials_t, description), offsetof(APP_Credentials_t, created), offsetof(APP_Credentials_t, enabled), offsetof(APP_Credentials_t, flags), offsetof(APP_Credentials_t, credentialGUID), offsetof(APP_Credentials_t, credentialInfo)}), ZELDB_PROBE_MEMBER(APP_Credentials, m_uColumnReserve_credentialName), ZELDB_PROBE_MEMBER(APP_Credentials, m_uColumnReserve_userName)),
    ZELDB_PROBE(APP_CredentialAssoc, 153, ({offsetof(APP_CredentialAssoc_t, assocId), offsetof(APP_CredentialAssoc_t, credentialId), offsetof(APP_CredentialAssoc_t, entityType), offsetof(APP_CredentialAssoc_t, entityId), offsetof(APP_CredentialAssoc_t, CredAssocGUID)})),
    ZELDB_PROBE(APP_CredProps, 84, ({offsetof(APP_CredProps_t, id), offsetof(APP_CredProps_t, tableId), offsetof(APP_CredProps_t, attrDomainName), offsetof(APP_CredProps_t, attrUserName), offsetof(APP_CredProps_t, attrPwdName), offsetof(APP_CredProps_t, encryptionType), offsetof(APP_CredProps_t, isPit), offsetof(APP_CredProps_t, auditTrailUserNameMsg), offsetof(APP_CredProps_t, auditTrailPassWordMsg), offsetof(APP_CredProps_t, previewUserNameMsg), offsetof(APP_CredProps_t, previewPassWordMsg), offsetof(APP_CredProps_t, flags)})),
    ZELDB_PROBE(APP_CredPropsAppAssoc, 85, ({offsetof(APP_CredPropsAppAssoc_t, credPropsId), offsetof(APP_CredPropsAppAssoc_t, appTypeId), offsetof(APP_CredPropsAppAssoc_t, appGroupId), offsetof(APP_CredPropsAppAssoc_t, flags)})),
    ZELDB_PROBE(UMClientUserMap, 192, ({offsetof(UMClientUserMap_t, id), offsetof(UMClientUserMap_t, umUserId), offsetof(UMClientUserMap_t, clientId), offsetof(UMClientUserMap_t, localUserLogin), offsetof(UMClientUserMap_t, modified)}), ZELDB_PROBE_MEMBER(UMClientUserMap, m_uColumnReserve_localUserLogin)),
    ZELDB_PROBE(UMSearchstring, 176, ({offsetof(UMSearchstring_t, clientId), offsetof(UMSearchstring_t, appTypeId), offsetof(UMSearchstring_t, userId), offsetof(UMSearchstring_t, searchStr), offsetof(UMSearchstring_t, createdTime)})),
    ZELDB_PROBE(App_ThirdPartyUserMappings, 205, ({offsetof(App_ThirdPartyUserMappings_t, TokenUser), offsetof(App_ThirdPartyUserMappings_t, IssuerId), offsetof(App_ThirdPartyUserMappings_t, MappedUserId)})),
    ZELDB_PROBE(UserToTagXML, 1006, ({offsetof(UserToTagXML_t, userid), offsetof(UserToTagXML_t, TagXML), offsetof(UserToTagXML_t, entityType)})),
    ZELDB_PROBE(APP_Snmp, 86, ({offsetof(APP_Snmp_t, userName), offsetof(APP_Snmp_t, hostName), offsetof(APP_Snmp_t, passWd), offsetof(APP_Snmp_t, encryptAlgo), offsetof(APP_Snmp_t, secpassWd), offsetof(APP_Snmp_t, secAlgo), offsetof(APP_Snmp_t, id)})),
    ZELDB_PROBE(UMCategories, 195, ({offsetof(UMCategories_t, id), offsetof(UMCategories_t, categoryName), offsetof(UMCategories_t, flags), offsetof(UMCategories_t, messageId), offsetof(UMCategories_t, parentCategoryId), offsetof(UMCategories_t, hierarchyLevel)})),
    ZELDB_PROBE(UMPermissions, 196, ({offsetof(UMPermissions_t, id), offsetof(UMPermissions_t, categoryId), offsetof(UMPermissions_t, permissionName), offsetof(UMPermissions_t, flags), offsetof(UMPermissions_t, messageId)})),
    ZELDB_PROBE(UMPermissionEntityTypeMap, 206, ({offsetof(UMPermissionEntityTypeMap_t, permissionId), offsetof(UMPermissionEntityTypeMap_t, entityType), offsetof(UMPermissionEntityTypeMap_t, flags)})),
    ZELDB_PROBE(UMRoles, 197, ({offsetof(UMRoles_t, id), offsetof(UMRoles_t, ranvikId), offsetof(UMRoles_t, name), offsetof(UMRoles_t, description), offsetof(UMRoles_t, disabled), offsetof(UMRoles_t, isPrivate), offsetof(UMRoles_t, flags), offsetof(UMRoles_t, ownerId), offsetof(UMRoles_t, created), offsetof(UMRoles_t, modified), offsetof(UMRoles_t, GUID), offsetof(UMRoles_t, xmlProperties), offsetof(UMRoles_t, capabilitiesBitMask), offsetof(UMRoles_t, permissionsString)}), ZELDB_PROBE_MEMBER(UMRoles, m_uColumnReserve_name), ZELDB_PROBE_MEMBER(UMRoles, m_uColumnReserve_description)),
    ZELDB_PROBE(UMRolesPermissions, 198, ({offsetof(UMRolesPermissions_t, roleId), offsetof(UMRolesPermissions_t, hierarchyLevel), offsetof(UMRolesPermissions_t, categoryId), offsetof(UMRolesPermissions_t, permissionId), offsetof(UMRolesPermissions_t, excludeCategory), offsetof(UMRolesPermissions_t, excludePermission)})),
    ZELDB_PROBE(UMRolesWithPermissionsExpanded, 199, ({offsetof(UMRolesWithPermissionsExpanded_t, roleId), offsetof(UMRolesWithPermissionsExpanded_t, categoryId), offsetof(UMRolesWithPermissionsExpanded_t, permissionId)})),
    ZELDB_PROBE(UMSecurityAssociations, 200, ({offsetof(UMSecurityAssociations_t, roleId), offsetof(UMSecurityAssociations_t, permissionId), offsetof(UMSecurityAssociations_t, userOrGroupId), offsetof(UMSecurityAssociations_t, isUser), offsetof(UMSecurityAssociations_t, isRoleAllowed), offsetof(UMSecurityAssociations_t, propagateToChildObjects), offsetof(UMSecurityAssociations_t, roleValidityDate), offsetof(UMSecurityAssociations_t, timeZone), offsetof(UMSecurityAssociations_t, exclude), offsetof(UMSecurityAssociations_t, entityType1), offsetof(UMSecurityAssociations_t, entityId1), offsetof(UMSecurityAssociations_t, entityType2), offsetof(UMSecurityAssociations_t, entityId2), offsetof(UMSecurityAssociations_t, entityType3), offsetof(UMSecurityAssociations_t, entityId3), offsetof(UMSecurityAssociations_t, entityType4), offsetof(UMSecurityAssociations_t, entityId4), offsetof(UMSecurityAssociations_t, entityType5), offsetof(UMSecurityAssociations_t, entityId5), offsetof(UMSecurityAssociations_t, includeAll), offsetof(UMSecurityAssociations_t, isCreator), offsetof(UMSecurityAssociations_t, authorId), offsetof(UMSecurityAssociations_t, companyId), offsetof(UMSecurityAssociations_t, securityId)})),
    ZELDB_PROBE(APP_RestoreAuthorizations, 543, ({offsetof(APP_RestoreAuthorizations_t, entityId), offsetof(APP_RestoreAuthorizations_t, entityType), offsetof(APP_RestoreAuthorizations_t, userId), offsetof(APP_RestoreAuthorizations_t, restoreAuthExpirationTime), offsetof(APP_RestoreAuthorizations_t, flags)})),
    ZELDB_PROBE(UMOwnerRoles, 201, ({offsetof(UMOwnerRoles_t, entityType), offsetof(UMOwnerRoles_t, entityId), offsetof(UMOwnerRoles_t, roleId), offsetof(UMOwnerRoles_t, permissionId), offsetof(UMOwnerRoles_t, authorId)})),
    ZELDB_PROBE(UMOwners, 202, ({offsetof(UMOwners_t, entityType), offsetof(UMOwners_t, entityId), offsetof(UMOwners_t, userOrGroupId), offsetof(UMOwners_t, isUser), offsetof(UMOwners_t, authorId), offsetof(UMOwners_t, flags), offsetof(UMOwners_t, companyId)})),
    ZELDB_PROBE(UMOperators, 203, ({offsetof(UMOperators_t, id), offsetof(UMOperators_t, companyId), offsetof(UMOperators_t, isUser), offsetof(UMOperators_t, userOrGroupId), offsetof(UMOperators_t, roleId), offsetof(UMOperators_t, flags)})),
    ZELDB_PROBE(UMCapability, 179, ({offsetof(UMCapability_t, id), offsetof(UMCapability_t, name), offsetof(UMCapability_t, tokenID)})),
    ZELDB_PROBE(UMGroupCapability, 181, ({offsetof(UMGroupCapability_t, groupId), offsetof(UMGroupCapability_t, capabilityId), offsetof(UMGroupCapability_t, flag)})),
    ZELDB_PROBE(UMDM2EntityCapability, 189, ({offsetof(UMDM2EntityCapability_t, id), offsetof(UMDM2EntityCapability_t, entityType), offsetof(UMDM2EntityCapability_t, capabilityId)})),
    ZELDB_PROBE(UMGroupAssociation, 182, ({offsetof(UMGroupAssociation_t, groupId), offsetof(UMGroupAssociation_t, type1), offsetof(UMGroupAssociation_t, id1), offsetof(UMGroupAssociation_t, type2), offsetof(UMGroupAssociation_t, id2), offsetof(UMGroupAssociation_t, type3), offsetof(UMGroupAssociation_t, id3), offsetof(UMGroupAssociation_t, type4), offsetof(UMGroupAssociation_t, id4), offsetof(UMGroupAssociation_t, flag)})),
    ZELDB_PROBE(UMUserandGroupEntityAssociation, 188, ({offsetof(UMUserandGroupEntityAssociation_t, userId), offsetof(UMUserandGroupEntityAssociation_t, groupId), offsetof(UMUserandGroupEntityAssociation_t, providerId), offsetof(UMUserandGroupEntityAssociation_t, capabilities), offsetof(UMUserandGroupEntityAssociation_t, entityType), offsetof(UMUserandGroupEntityAssociation_t, objectId), offsetof(UMUserandGroupEntityAssociation_t, ownerUserId)})),
    ZELDB_PROBE(UMOwnerCredentials, 193, ({offsetof(UMOwnerCredentials_t, userId), offsetof(UMOwnerCredentials_t, clientId), offsetof(UMOwnerCredentials_t, capabilities)})),
    ZELDB_PROBE(App_CompanyEntities, 488, ({offsetof(App_CompanyEntities_t, entityType), offsetof(App_CompanyEntities_t, entityId), offsetof(App_CompanyEntities_t, companyId), offsetof(App_CompanyEntities_t, entityName), offsetof(App_CompanyEntities_t, entityGuid), offsetof(App_CompanyEntities_t, created), offsetof(App_CompanyEntities_t, modified), offsetof(App_CompanyEntities_t, flags)}), ZELDB_PROBE_MEMBER(App_CompanyEntities, m_uColumnReserve_entityName)),
    ZELDB_PROBE(App_CompanyProp, 529, ({offsetof(App_CompanyProp_t, id), offsetof(App_CompanyProp_t, componentNameId), offsetof(App_CompanyProp_t, attrName), offsetof(App_CompanyProp_t, attrType), offsetof(App_CompanyProp_t, attrVal), offsetof(App_CompanyProp_t, created), offsetof(App_CompanyProp_t, modified), offsetof(App_CompanyProp_t, attrValInt)})),
    ZELDB_PROBE(App_RKUserServices, 490, ({offsetof(App_RKUserServices_t, entityType), offsetof(App_RKUserServices_t, id), offsetof(App_RKUserServices_t, servicesSelected)})),
    ZELDB_PROBE(App_RKUserAccounts, 491, ({offsetof(App_RKUserAccounts_t, userAccountid), offsetof(App_RKUserAccounts_t, userId), offsetof(App_RKUserAccounts_t, accountType), offsetof(App_RKUserAccounts_t, isActive), offsetof(App_RKUserAccounts_t, userAccount), offsetof(App_RKUserAccounts_t, creationDate), offsetof(App_RKUserAccounts_t, lastBackup), offsetof(App_RKUserAccounts_t, tokenLife), offsetof(App_RKUserAccounts_t, accessToken), offsetof(App_RKUserAccounts_t, refreshToken)})),
    ZELDB_PROBE(APP_UserAccounts, 530, ({offsetof(APP_UserAccounts_t, accountId), offsetof(APP_UserAccounts_t, creator), offsetof(APP_UserAccounts_t, username), offsetof(APP_UserAccounts_t, password), offsetof(APP_UserAccounts_t, linkedEntityType), offsetof(APP_UserAccounts_t, linkedEntityId), offsetof(APP_UserAccounts_t, linkedEntityVersion)}), ZELDB_PROBE_MEMBER(APP_UserAccounts, m_uColumnReserve_username)),
    ZELDB_PROBE(RK_OAuthApplication, 492, ({offsetof(RK_OAuthApplication_t, id), offsetof(RK_OAuthApplication_t, umdsProviderId), offsetof(RK_OAuthApplication_t, appID), offsetof(RK_OAuthApplication_t, appSecret), offsetof(RK_OAuthApplication_t, emailAddress), offsetof(RK_OAuthApplication_t, assocWebconsole), offsetof(RK_OAuthApplication_t, appType), offsetof(RK_OAuthApplication_t, ownerId), offsetof(RK_OAuthApplication_t, flags), offsetof(RK_OAuthApplication_t, created), offsetof(RK_OAuthApplication_t, modified), offsetof(RK_OAuthApplication_t, props)})),
    ZELDB_PROBE(App_ThirdPartyApp, 513, ({offsetof(App_ThirdPartyApp_t, id), offsetof(App_ThirdPartyApp_t, appType), offsetof(App_ThirdPartyApp_t, appKey), offsetof(App_ThirdPartyApp_t, appName), offsetof(App_ThirdPartyApp_t, appToken), offsetof(App_ThirdPartyApp_t, appSecret), offsetof(App_ThirdPartyApp_t, appDescription), offsetof(App_ThirdPartyApp_t, ownerId), offsetof(App_ThirdPartyApp_t, isEnabled), offsetof(App_ThirdPartyApp_t, created), offsetof(App_ThirdPartyApp_t, modified), offsetof(App_ThirdPartyApp_t, props), offsetof(App_ThirdPartyApp_t, flags)})),
    ZELDB_PROBE(App_ThirdPartyAppProp, 514, ({offsetof(App_ThirdPartyAppProp_t, id), offsetof(App_ThirdPartyAppProp_t, componentNameId), offsetof(App_ThirdPartyAppProp_t, attrName), offsetof(App_ThirdPartyAppProp_t, attrType), offsetof(App_ThirdPartyAppProp_t, attrVal), offsetof(App_ThirdPartyAppProp_t, created), offsetof(App_ThirdPartyAppProp_t, modified)})),
    ZELDB_PROBE(App_WebEditSession, 511, ({offsetof(App_WebEditSession_t, id), offsetof(App_WebEditSession_t, machineIP), offsetof(App_WebEditSession_t, machineUser), offsetof(App_WebEditSession_t, machineGUID), offsetof(App_WebEditSession_t, flag), offsetof(App_WebEditSession_t, created), offsetof(App_WebEditSession_t, modified)})),
    ZELDB_PROBE(App_WebEditPendingFile, 512, ({offsetof(App_WebEditPendingFile_t, id), offsetof(App_WebEditPendingFile_t, userId), offsetof(App_WebEditPendingFile_t, fileId), offsetof(App_WebEditPendingFile_t, shareId), offsetof(App_WebEditPendingFile_t, fileName), offsetof(App_WebEditPendingFile_t, passCode), offsetof(App_WebEditPendingFile_t, bPublicShare), offsetof(App_WebEditPendingFile_t, bPasswordProtected), offsetof(App_WebEditPendingFile_t, flag), offsetof(App_WebEditPendingFile_t, created), offsetof(App_WebEditPendingFile_t, modified)})),
    ZELDB_PROBE(APP_ClientGroupAssocTrigger, 532, ({offsetof(APP_ClientGroupAssocTrigger_t, id), offsetof(APP_ClientGroupAssocTrigger_t, clientGroupId), offsetof(APP_ClientGroupAssocTrigger_t, clientId), offsetof(APP_ClientGroupAssocTrigger_t, createdTime), offsetof(APP_ClientGroupAssocTrigger_t, opType)})),
    ZELDB_PROBE(App_MessageHandler, 549, ({offsetof(App_MessageHandler_t, messagename), offsetof(App_MessageHandler_t, workflowname), offsetof(App_MessageHandler_t, level), offsetof(App_MessageHandler_t, type), offsetof(App_MessageHandler_t, clientId), offsetof(App_MessageHandler_t, enabled), offsetof(App_MessageHandler_t, featureVersion), offsetof(App_MessageHandler_t, timeout), offsetof(App_MessageHandler_t, executedby), offsetof(App_MessageHandler_t, id), offsetof(App_MessageHandler_t, workflowId)}), ZELDB_PROBE_MEMBER(App_MessageHandler, m_uColumnReserve_messagename), ZELDB_PROBE_MEMBER(App_MessageHandler, m_uColumnReserve_workflowname), ZELDB_PROBE_MEMBER(App_MessageHandler, m_uColumnReserve_level), ZELDB_PROBE_MEMBER(App_MessageHandler, m_uColumnReserve_type), ZELDB_PROBE_MEMBER(App_MessageHandler, m_uColumnReserve_executedby)),
}};
// clang-format on
