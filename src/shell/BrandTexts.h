#pragma once
// The two promotional link texts shared by the launcher, the main window and
// the test window.
#include <QString>

namespace brand {
inline const QString kCobrandText = QStringLiteral(
    "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site's "
    "name &  link here. See \"Help\" for details.    Click Here for more info on co-branding.");
inline const QString kFullBrandText = QStringLiteral(
    "Home Business Opportunity. Start your own Internet business and make money online. Get this "
    "software fully branded for your website. Click here for more details.");
inline const QString kForumText = QStringLiteral(
    "Join the liveliest esoteric discussion forum on the web - visit Quorvale now and share your "
    "experiences with fellow seekers!");
} // namespace brand
