#pragma once

#include <QJsonObject>

// What the key account's data says of the partner's shop, beyond the key
// account itself: the loyalty programmes orders may earn points in, the
// partner's customer card and how its customers log in, register, renew
// a password and reach their account (the client strategy). An address
// without a scheme ("cdiscount/login") lies on the order server. Without
// a "shop" object the shop has none of these and logs in the ordinary way.
//   "shop": {"loyalty_programs": [{"name", "description", "number_description", "number_pattern"}],
//            "customer_card": {"name", "description", "number_pattern", "editable"},
//            "client_strategy": {"connect", "login_url", "redirect_url", "user_insert",
//                                "user_insert_target", "password", "password_target",
//                                "my_account", "my_account_url"}}
class KXKeyAccountShop
{
public:
    static void apply(const QJsonObject& shop);
};
