// Placeholder until the USB-host transport lands: no service, so nothing reaches here.
#include "Services/USB_API.h"

#include "core/OperationError.h"

namespace kestova {

void USBAPI::setUsbHostService(std::shared_ptr<usbhost::UsbHostService> service) { m_usbHost = std::move(service); }
void USBAPI::setUsbHostEnvironment(std::shared_ptr<usbhost::UsbHostEnvironment> env) { m_usbHostEnv = std::move(env); }

QCoro::Task<Payload> USBAPI::readDataAndroid(int, QList<int>) { throw OperationError("Error USB communication"); co_return {}; }
QCoro::Task<bool> USBAPI::writeDataAndroid(int, QByteArray, QList<int>) { throw OperationError("Error USB communication"); co_return false; }
QCoro::Task<Payload> USBAPI::readDataAndroidRetrying(int cmd, QList<int> dataByte) { co_return co_await readDataAndroid(cmd, dataByte); }
QCoro::Task<bool> USBAPI::writeDataAndroidRetrying(int cmd, QByteArray data, QList<int> dataByte) { co_return co_await writeDataAndroid(cmd, data, dataByte); }
QCoro::Task<QList<std::shared_ptr<DeviceUSB>>> USBAPI::scanUsbHost() { co_return {}; }

} // namespace kestova
