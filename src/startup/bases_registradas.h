#pragma once
// The registered connections of the connection dialog: the text file "BASES.TXT" in the user's
// configuration folder (each user of the machine has their own list, as the passwords in it are under
// the user's own cipher key), one registration a record. Each record holds five fields separated by commas:
// the description (database and server in upper case, "DB / SERVER", the server cut before a ":port"), the
// database, the database login name, the login password enciphered with the support library's value cipher
// (authenticated encryption: never kept in clear), and the server (a port after ":"; a server given as
// "name,port" is written "name:port", so the record keeps its five fields). Records end with CR LF; a record
// may also begin with a single CR, which readers take as a record boundary. The file only grows: nothing
// removes or changes a record. A field holding a comma or a line break is never written (it would shift the
// fields or forge a record); files written before are read as they are.

#include <optional>
#include <QList>
#include <QString>

namespace LBM_Common {

// Appends one record to "BASES.TXT" (creating it). A file whose last record lacks its line end gets
// a single CR first. The password is enciphered; Oracle puts "#" in front of the server. A field
// that campoGrabable refuses raises error 5 (mensajeCampoNoGrabable) and writes nothing; other
// failures raise ErrorVB to the caller too.
void AgregaBaseRegistrada(const QString &Descripcion, const QString &Base, const QString &Usuario,
                          const QString &Clave, const QString &Servidor, bool Oracle);

} // namespace LBM_Common

namespace BasesRegistradas {

// "BASES.TXT" in the user's configuration folder (Ini::carpetaUsuario()).
QString archivo();

// Whether a text can be a field of a record: no comma, no line break (CR or LF).
bool campoGrabable(const QString &campo);
// What the operator is told when a field cannot be written.
QString mensajeCampoNoGrabable();

// One record as stored (the password still enciphered), each field trimmed.
struct Registro {
    QString descripcion;
    QString base;
    QString usuario;
    QString claveCifrada;
    QString servidor;
};
// The records of a file in file order; none when it does not exist. A record with fewer than five
// fields has the missing ones empty; fields beyond the fifth are ignored.
QList<Registro> leer(const QString &ruta);

// A registration found by its description, with its password deciphered (never shown).
struct Registrada {
    QString servidor;
    QString base;
    QString usuario;
    QString clave;
};
// The first record whose trimmed description equals the trimmed name (letter case counts).
std::optional<Registrada> buscar(const QString &ruta, const QString &nombre);

// The description of a registration: the database and the server, trimmed and in upper case,
// joined by " / "; the server cut before its port (its first ":" or ","). The path of an embedded
// database file (server "SQLITE") keeps its letter case.
QString descripcion(const QString &base, const QString &servidor);

// A server "name:port" split: the name before the first ":" (trimmed, upper case) and the port after
// it. A server without ":" comes back as it is, with no port.
struct ServidorPuerto {
    QString servidor;
    std::optional<QString> puerto;
};
ServidorPuerto separarPuerto(const QString &servidor);

// Tests a connection on a connection of its own (the main database object's connection is not
// touched): "PROVIDER=...;Server=...;Database =...;UId=...;Pwd=...;". Any failure gives false, with
// the engine's description in Motivo when given (it never holds the password); nothing is shown.
// ClavesTls (the installation's "SslMode=...;SslRootCert=...;") go on the test's connection string.
bool ExisteBaseDeDatos(const QString &Servidor, const QString &Base, const QString &Usuario,
                       const QString &Clave, const QString &Proveedor, QString *Motivo = nullptr,
                       const QString &ClavesTls = QString());

// Starts "ODBC.exe" of the program folder, when it is there, with "Server=<server>;DB=<db>;" as its one
// argument, without a shell and without waiting. False when it is not there or did not start.
bool IniciarOdbc(const QString &carpetaPrograma, const QString &servidor, const QString &base);

} // namespace BasesRegistradas
