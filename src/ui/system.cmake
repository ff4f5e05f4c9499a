list(APPEND UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/NotificationCenter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UrlOpener.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgramEnvironment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Preferences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SecureStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Device.cpp
)
# Camera, photo picker, QR scanner and Bluetooth LE: their Qt objects are made on first use only;
# the camera and the code reader and writers come from the device library (devices/), loaded then.
list(APPEND UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/PluginLoading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DeviceLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Camera.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImageEncoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ImagePicker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QrDecoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ScanWindowView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/QrScannerViewController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BlePeripheral.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BleCentralManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BleSimulatedPadlock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BleSimulatedCentral.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BleQtCentral.cpp
)
