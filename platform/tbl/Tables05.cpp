// Generated from schema/05-security.toml by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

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
