// Generated from schema/02-clients.toml by tools/gen_tables.py; do not edit.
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
