#include "qbkitlibrary/old/trials/QBTrialsManagerV1.hpp"

#include <limits>

namespace qb::old {
namespace {

constexpr const char* kTrialsManagerKey = "kTrialsManagerKey";

}  // namespace

void QBTrialsManagerV1::init(TrialsParamsV1 params) {
    if (const auto* config = findModule<QBTrialsManagerV1Config>(); config && params.trialsCredit.empty()) {
        params.trialsCredit = config->kCreditTrial;
    }
    manager_ = QBTrialsManager({.key = kTrialsManagerKey,
                                .trialsCredit = params.trialsCredit,
                                .trialsForUpdate = params.trialsForUpdate,
                                .maxTrials = params.maxTrials,
                                .minTrials = -std::numeric_limits<double>::infinity(),
                                .updateTime = params.updateTime});
    manager_->init();
}

void QBTrialsManagerV1::check() const {
    const double periods = RefillPeriod(kTrialsManagerKey).takeWholePeriods(manager().getUpdateTime(), Save::now);
    if (periods > 0) update(periods);
}

void QBTrialsManagerV1::update(double times) const {
    if (!isMaxed()) manager().update(times);
}

const QBTrialsManager& QBTrialsManagerV1::manager() const {
    expect(manager_.has_value(), "ERROR : QBTrialsManager : init has not been called");
    return *manager_;
}

}  // namespace qb::old
