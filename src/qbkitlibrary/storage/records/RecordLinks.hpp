#pragma once

#include "qbkitlibrary/storage/records/RecordClass.hpp"

namespace qb {

/// A link from each `Child` record to one `Parent` record, through a member that holds the parent's key.
template <class Child, class Parent, class Key>
struct HasOne {
    RecordClass<Child>& children;
    RecordClass<Parent>& parents;
    std::optional<Key> Child::*foreignKey;
    std::string foreignKeyName;

    /// Points the child at the parent.
    void set(Child& child, const Parent& parent) const { setKey(child, parents.keyOf(parent)); }

    /// Points the child at the parent with that key.
    void setKey(Child& child, const SqlValue& key) const {
        if (!column::decode(key, child.*foreignKey)) (child.*foreignKey).reset();
    }

    /// The child's parent, if it has one.
    std::optional<Parent> get(const Child& child) const {
        const auto key = column::encode(child.*foreignKey);
        return key ? parents.find(*key) : std::nullopt;
    }
};

/// The same link seen from the parent.
template <class Child, class Parent, class Key>
struct HasMany {
    HasOne<Child, Parent, Key> backLink;

    /// Has the children saved, pointing at the parent, when the parent is next saved.
    void set(Parent& parent, const std::vector<std::shared_ptr<Child>>& children) const {
        for (const auto& child : children) {
            backLink.set(*child, parent);
            // A new parent gets its key only by being saved, so the link is set again then.
            parent.pendingSubRecords.push_back([link = backLink, child](const SqlValue& key) {
                link.setKey(*child, key);
                link.children.save(*child);
            });
        }
    }

    /// The stored children of the parent.
    std::vector<Child> get(const Parent& parent) const {
        return backLink.children.find(SqlTextBuilder::AND({{backLink.foreignKeyName, backLink.parents.keyOf(parent)}}));
    }
};

/// Declares a one-to-one link and its foreign key, by default named after the parent's table and key: "owner_id".
template <class Child, class Parent, class Key>
HasOne<Child, Parent, Key> has_one(RecordClass<Child>& children, RecordClass<Parent>& parents,
                                   std::optional<Key> Child::*foreignKey, std::string foreignKeyName = {}) {
    if (foreignKeyName.empty()) foreignKeyName = parents.options().table_name + "_" + parents.options().primary_key;
    children.has_p(foreignKeyName, foreignKey);
    return {children, parents, foreignKey, std::move(foreignKeyName)};
}

/// Declares the one-to-many link that mirrors a one-to-one link.
template <class Child, class Parent, class Key>
HasMany<Child, Parent, Key> has_many(HasOne<Child, Parent, Key> backLink) {
    return {std::move(backLink)};
}

}  // namespace qb
