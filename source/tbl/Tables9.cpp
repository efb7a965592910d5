// Generated from schema/ (subsystems 41 to 43) by tools/gen_tables.py; do not edit.
// Regenerate with: python3 tools/gen_tables.py
// The revision check of each of these tables, for dbChkRevTbl.

#include "ZelDBRevisionCheck.h"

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

namespace ZelDBRevision {
int DCReference() { return ZelDBCheckRevision<::DCReference>(); }
int DCVendor() { return ZelDBCheckRevision<::DCVendor>(); }
int DCRecutNumber() { return ZelDBCheckRevision<::DCRecutNumber>(); }
int DCDownloadType() { return ZelDBCheckRevision<::DCDownloadType>(); }
int DCProductVersion() { return ZelDBCheckRevision<::DCProductVersion>(); }
int DCPlatform() { return ZelDBCheckRevision<::DCPlatform>(); }
int DCCategory() { return ZelDBCheckRevision<::DCCategory>(); }
int DCSubCategory() { return ZelDBCheckRevision<::DCSubCategory>(); }
int DCProduct() { return ZelDBCheckRevision<::DCProduct>(); }
int DCPackageRepository() { return ZelDBCheckRevision<::DCPackageRepository>(); }
int DCPackage() { return ZelDBCheckRevision<::DCPackage>(); }
int DCPackagePlatform() { return ZelDBCheckRevision<::DCPackagePlatform>(); }
int DCPackageVisibility() { return ZelDBCheckRevision<::DCPackageVisibility>(); }
int DCEntityProperty() { return ZelDBCheckRevision<::DCEntityProperty>(); }
int DCStoreItemCache() { return ZelDBCheckRevision<::DCStoreItemCache>(); }
int Store_App() { return ZelDBCheckRevision<::Store_App>(); }
int Store_Component() { return ZelDBCheckRevision<::Store_Component>(); }
int Store_AppComponentAssoc() { return ZelDBCheckRevision<::Store_AppComponentAssoc>(); }
int MDM_Policy() { return ZelDBCheckRevision<::MDM_Policy>(); }
int MDM_PolicyProp() { return ZelDBCheckRevision<::MDM_PolicyProp>(); }
int MDM_ActionHistory() { return ZelDBCheckRevision<::MDM_ActionHistory>(); }
int MDM_DeviceRegistrationInfo() { return ZelDBCheckRevision<::MDM_DeviceRegistrationInfo>(); }
int MDM_Device() { return ZelDBCheckRevision<::MDM_Device>(); }
int MDM_DeviceProp() { return ZelDBCheckRevision<::MDM_DeviceProp>(); }
int MDM_InstalledApp() { return ZelDBCheckRevision<::MDM_InstalledApp>(); }
int MDM_InstalledAppProp() { return ZelDBCheckRevision<::MDM_InstalledAppProp>(); }
int App_SyncCloudFolder() { return ZelDBCheckRevision<::App_SyncCloudFolder>(); }
int App_ShareUserSubscriptionMap() { return ZelDBCheckRevision<::App_ShareUserSubscriptionMap>(); }
int App_SyncCloudConfig() { return ZelDBCheckRevision<::App_SyncCloudConfig>(); }
int App_SyncCloudStats() { return ZelDBCheckRevision<::App_SyncCloudStats>(); }
int App_SharingUserInfo() { return ZelDBCheckRevision<::App_SharingUserInfo>(); }
int ProfileCustomerInfo() { return ZelDBCheckRevision<::ProfileCustomerInfo>(); }
int ProfileCustomerContact() { return ZelDBCheckRevision<::ProfileCustomerContact>(); }
int ProfileCustomerProp() { return ZelDBCheckRevision<::ProfileCustomerProp>(); }
int ProfileCustomerTouch() { return ZelDBCheckRevision<::ProfileCustomerTouch>(); }
int ProfileCustomerTouchProp() { return ZelDBCheckRevision<::ProfileCustomerTouchProp>(); }
int ProfileTaskInfo() { return ZelDBCheckRevision<::ProfileTaskInfo>(); }
int ProfileTaskAssociation() { return ZelDBCheckRevision<::ProfileTaskAssociation>(); }
int ProfileTaskProp() { return ZelDBCheckRevision<::ProfileTaskProp>(); }
int ProfileFolderPath() { return ZelDBCheckRevision<::ProfileFolderPath>(); }
int ProfileContractDates() { return ZelDBCheckRevision<::ProfileContractDates>(); }
int ProfileStatusNote() { return ZelDBCheckRevision<::ProfileStatusNote>(); }
int ProfileMailingInfo() { return ZelDBCheckRevision<::ProfileMailingInfo>(); }
}  // namespace ZelDBRevision
