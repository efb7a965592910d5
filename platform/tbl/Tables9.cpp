// Generated from schema/ (subsystems 41 to 43) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The platform's per-table code: destructor, revision check, bind preparation and the
// storage of the typed row description's statics.

#include "dbplatform/StandIn.h"

#include "Db/Tbl/DCReference"
#include "Db/Tbl/DCVendor"
#include "Db/Tbl/DCRecutNumber"
#include "Db/Tbl/DCDownloadType"
#include "Db/Tbl/DCProductVersion"
#include "Db/Tbl/DCPlatform"
#include "Db/Tbl/DCCategory"
#include "Db/Tbl/DCSubCategory"
#include "Db/Tbl/DCProduct"
#include "Db/Tbl/DCPackageRepository"
#include "Db/Tbl/DCPackage"
#include "Db/Tbl/DCPackagePlatform"
#include "Db/Tbl/DCPackageVisibility"
#include "Db/Tbl/DCEntityProperty"
#include "Db/Tbl/DCStoreItemCache"
#include "Db/Tbl/Store_App"
#include "Db/Tbl/Store_Component"
#include "Db/Tbl/Store_AppComponentAssoc"
#include "Db/Tbl/MDM_Policy"
#include "Db/Tbl/MDM_PolicyProp"
#include "Db/Tbl/MDM_ActionHistory"
#include "Db/Tbl/MDM_DeviceRegistrationInfo"
#include "Db/Tbl/MDM_Device"
#include "Db/Tbl/MDM_DeviceProp"
#include "Db/Tbl/MDM_InstalledApp"
#include "Db/Tbl/MDM_InstalledAppProp"
#include "Db/Tbl/App_SyncCloudFolder"
#include "Db/Tbl/App_ShareUserSubscriptionMap"
#include "Db/Tbl/App_SyncCloudConfig"
#include "Db/Tbl/App_SyncCloudStats"
#include "Db/Tbl/App_SharingUserInfo"
#include "Db/Tbl/ProfileCustomerInfo"
#include "Db/Tbl/ProfileCustomerContact"
#include "Db/Tbl/ProfileCustomerProp"
#include "Db/Tbl/ProfileCustomerTouch"
#include "Db/Tbl/ProfileCustomerTouchProp"
#include "Db/Tbl/ProfileTaskInfo"
#include "Db/Tbl/ProfileTaskAssociation"
#include "Db/Tbl/ProfileTaskProp"
#include "Db/Tbl/ProfileFolderPath"
#include "Db/Tbl/ProfileContractDates"
#include "Db/Tbl/ProfileStatusNote"
#include "Db/Tbl/ProfileMailingInfo"

DBPLATFORM_TABLE(DCReference)
DBPLATFORM_TABLE(DCVendor)
DBPLATFORM_TABLE(DCRecutNumber)
DBPLATFORM_TABLE(DCDownloadType)
DBPLATFORM_TABLE(DCProductVersion)
DBPLATFORM_TABLE(DCPlatform)
DBPLATFORM_TABLE(DCCategory)
DBPLATFORM_TABLE(DCSubCategory)
DBPLATFORM_TABLE(DCProduct)
DBPLATFORM_TABLE(DCPackageRepository)
DBPLATFORM_TABLE(DCPackage)
DBPLATFORM_TABLE(DCPackagePlatform)
DBPLATFORM_TABLE(DCPackageVisibility)
DBPLATFORM_TABLE(DCEntityProperty)
DBPLATFORM_TABLE(DCStoreItemCache)
DBPLATFORM_TABLE(Store_App)
DBPLATFORM_TABLE(Store_Component)
DBPLATFORM_TABLE(Store_AppComponentAssoc)
DBPLATFORM_TABLE(MDM_Policy)
DBPLATFORM_TABLE(MDM_PolicyProp)
DBPLATFORM_TABLE(MDM_ActionHistory)
DBPLATFORM_TABLE(MDM_DeviceRegistrationInfo)
DBPLATFORM_TABLE(MDM_Device)
DBPLATFORM_TABLE(MDM_DeviceProp)
DBPLATFORM_TABLE(MDM_InstalledApp)
DBPLATFORM_TABLE(MDM_InstalledAppProp)
DBPLATFORM_TABLE(App_SyncCloudFolder)
DBPLATFORM_TABLE(App_ShareUserSubscriptionMap)
DBPLATFORM_TABLE(App_SyncCloudConfig)
DBPLATFORM_TABLE(App_SyncCloudStats)
DBPLATFORM_TABLE(App_SharingUserInfo)
DBPLATFORM_TABLE(ProfileCustomerInfo)
DBPLATFORM_TABLE(ProfileCustomerContact)
DBPLATFORM_TABLE(ProfileCustomerProp)
DBPLATFORM_TABLE(ProfileCustomerTouch)
DBPLATFORM_TABLE(ProfileCustomerTouchProp)
DBPLATFORM_TABLE(ProfileTaskInfo)
DBPLATFORM_TABLE(ProfileTaskAssociation)
DBPLATFORM_TABLE(ProfileTaskProp)
DBPLATFORM_TABLE(ProfileFolderPath)
DBPLATFORM_TABLE(ProfileContractDates)
DBPLATFORM_TABLE(ProfileStatusNote)
DBPLATFORM_TABLE(ProfileMailingInfo)
