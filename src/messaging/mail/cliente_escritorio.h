#pragma once
// The road of a mail through the desktop mail client: the message is handed to the installation's
// sending program (by default "enviar_pdf_outlook.exe" in the program folder), started without a
// shell with its arguments as a list:
//   --to <recipients> --subject <subject> --body-file <body> --log-file <log> --html [--attach <files>]
// The body (the message through TextoAHtml, UTF-8 with its byte-order mark) and the road's log go to
// the program's private folder (the user's log folder, Bitacora::carpeta(), 0700), each a new file
// created exclusively and readable by the user alone (0600); the log stays there, the body goes once
// the program has ended (or was ended), whatever the outcome. While the program runs, both of its
// streams are read without blocking and the window events are served every 50 ms; past the time
// limit (60 s) that program and its children alone are ended and the time-out is raised
// (0x80040063). Exit code 0 is the success step, any other the refusal step and then the error
// dialog with the code, the log and the program's errors (going on logs a second row).
//
//   Mensajeria::EnvioEscritorio e;
//   e.Para = ...; e.EnvioCorrecto = [&] { form.EnvioCorrecto(); }; ...
//   Mensajeria::EnviarDesdeOutLook(e);

#include <functional>
#include <QString>

namespace Mensajeria {

inline constexpr long ErrorSinDestinatario = long(0x8004000A);
inline constexpr long ErrorCodigoSalida = long(0x80040003);
inline constexpr long ErrorTiempoEscritorio = long(0x80040063);

struct EnvioEscritorio {
    QString Para, Asunto, Mensaje, Adjuntos; // the form's boxes as they are
    std::function<void()> EnvioCorrecto;
    std::function<void()> EnvioFallido;
    std::function<void(bool HayError, const QString &TextoError)> RegistrarEnvio;
    // The self-closing notice (MsgBoxTemporal::MensajeTemporal): message, style, title, seconds.
    std::function<void(const QString &Mensaje, int estilo, const QString &Titulo, int Espera)>
        MensajeTemporal;
};

// The installation's sending program (empty: the default in the program folder) and the wait's
// limit in milliseconds (tests shorten it).
void fijarProgramaEscritorio(const QString &programa);
QString programaEscritorio();
void fijarLimiteEscritorio(int milisegundos);

// The command line as the log shows it: each quoted piece with its double quotes doubled.
QString EntreComillas(const QString &texto);

void EnviarDesdeOutLook(const EnvioEscritorio &envio);

} // namespace Mensajeria
