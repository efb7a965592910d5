// Generated from schema/04-users.toml by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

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
