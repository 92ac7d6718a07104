/*
 * Hands out increasing ids from 1 and creates life tokens.
 */
#include "platform/object.h"

#include <atomic>

namespace pelorin {

namespace {
std::atomic<InstanceId> nextInstanceId{1};
}

Object::Object() : id_(nextInstanceId++), life_(std::make_shared<char>(0)) {}

}  // namespace pelorin
