#pragma once
// The request of the provincial tax agency's rate service: the query document of one taxpayer and
// one period, its digest, the multipart body that carries it with the service's user and password,
// and the sender the program installs, which posts that body over HTTPS without blocking and leaves
// the request on the sales form's transfer control for the wait to poll.
//
//   ModIIBBRetPercOnLine::instalarEnviaConsultaAlicuota(ModIIBBRetPercOnLine::EnviadorRentas());
//   // ... the perception check then calls EnviaConsultaAlicuota(Inet1, "01/02/2024", ...) and polls
//
//   documento   <?xml version="1.0" encoding="windows-1252"?><CONSULTA-ALICUOTA><fechaDesde>20240201...
//   archivo     "DFEServicioConsulta_" + MD5 of the document's Windows-1252 bytes (lower-case hex) + ".xml"
//   cuerpo      user, password and file parts between boundary lines, in Windows-1252 bytes; each
//               part's headers end with a blank line, as multipart/form-data has them
//
// The user and password only go to an https address whose certificate verifies (against the
// system's authorities, or the authority file the sender is given); an http address, an empty
// "URLRentas" or a user or password holding the boundary raise ErrorVB before anything is sent.

#include "sales/percepcion/verifica_percepcion.h"

#include <QByteArray>
#include <QString>

namespace ModIIBBRetPercOnLine {

// The body's boundary, as the header names it; its lines add two hyphens before it (and two after,
// closing the body).
inline constexpr char LimiteConsulta[] = "---------------------------7d74e718a0548";

// The query document, one line, declared in the encoding it travels in (Windows-1252): the dates as
// yyyymmdd, the CUIT's letters and digits alone (blanks, dots, dashes and slashes dropped; markup
// characters in any value written as XML entities, so no value changes the document's elements).
QString DocumentoConsulta(const QString &FechaDesde, const QString &FechaHasta, const QString &Cuit);

// The digest of the text's Windows-1252 bytes: MD5 in lower-case hexadecimal.
QString ObtieneHashConsulta(const QString &texto);

// The name the document travels under: "DFEServicioConsulta_<digest>.xml".
QString NombreArchivoConsulta(const QString &documento);

// The request body as multipart/form-data writes it (and browsers and curl send it): each part's
// headers, a blank line and its value, every line ending in CR LF, the closing boundary's too. Raises ErrorVB
// 5 when the user, the password or the document holds the boundary.
QByteArray CuerpoConsulta(const QString &usuario, const QString &clave, const QString &documento);

// The request's Content-Type value.
QByteArray TipoConsulta();

// The sender of the program: it reads "UserRentas", "PasswordRentas" and "URLRentas", builds the
// request and starts it on the control. `autoridad` is an authority file (PEM) to verify the
// service's certificate with; empty, the system's authorities.
FnEnviaConsultaAlicuota EnviadorRentas(QString autoridad = {});

} // namespace ModIIBBRetPercOnLine
