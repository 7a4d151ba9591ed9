/*
 * Translates between the fixed-width order text of a boat and its meaning, a result code or a
 * position number.
 */
#include "realtime/real_orders.h"

#include "archive/text.h"

namespace ondara::realtime {

ResultCode orderCode(const std::string& order) {
    // The width is checked first, since compare throws when the text is shorter than its start
    // offset. Text after the three code letters rules out a code.
    if (order.size() != OrderWidth || order.compare(3, 2, "  ") != 0) return ResultCode::None;
    return resultCodeOf(order.substr(0, 3));
}

bool orderBlank(const std::string& order) { return order == std::string(OrderWidth, ' '); }

double orderValue(const std::string& order) {
    if (orderCode(order) != ResultCode::None) return 0;
    return readNumber(order);
}

std::string codeOrder(ResultCode code) { return padText(resultCodeText(code), OrderWidth); }

std::string positionOrder(double v) { return padText(formatNumber(v), OrderWidth); }

std::string realTypedKey(const std::string& nation, const std::string& sail) { return makeBoatKey(nation, sail); }

}  // namespace ondara::realtime
