#pragma once

#include "qbkitlibrary/progression/experience/ExperienceModel.hpp"
#include "qbkitlibrary/storage/records/RecordClass.hpp"

namespace qb {

/// A row of progress. The application declares the class, opens its database and creates its table:
/// `persistent<QBExperienceSave>("QBExperienceSave", &QBExperienceSave::id)`.
struct QBExperienceSave : Record {
    std::optional<std::int64_t> id;
    int level = 0;
    double experience = 0;
};

/// The class that the application declared, with the attributes `level` and `experience` added.
RecordClass<QBExperienceSave>& QBExperienceSaveModel();

/// The factory of models that are rows of that class; each inserts its row at once if there is none.
ExperienceModelFactory createDBPersistent(RecordTable& persistent);

}  // namespace qb
