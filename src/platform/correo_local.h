#pragma once
// The local test mail server (scripts/run.sh starts it for a demo company): an SMTP server on this
// machine that keeps every message it receives in its folder instead of delivering it, with the login
// of the demo company's account. What the program, the demo company and the server share: its folder,
// its port, that login and the certificate it makes at its first start, which the program trusts for
// a server on this machine when the installation names no authority of its own (CorreoAutoridad).
//
//   c.autoridad = CorreoLocal::autoridadPara(c.servidor, autoridadDeLaInstalacion);

#include <QString>

namespace CorreoLocal {

inline constexpr int PuertoPredeterminado = 2525;
inline const QString UsuarioDemo = QStringLiteral("ventas@empresademo.com.ar");
inline const QString ClaveDemo = QStringLiteral("demo");

// Its folder in the user's data folder (beside the company databases), and its certificate there.
QString carpeta();
QString certificado();

// The authority a mail to `servidor` is verified with: `autoridad` when it names one; otherwise, for a
// server on this machine (localhost, 127.0.0.0/8, ::1) whose certificate is there, that certificate;
// otherwise none (the system's authorities).
QString autoridadPara(const QString &servidor, const QString &autoridad);

} // namespace CorreoLocal
