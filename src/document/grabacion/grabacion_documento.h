#pragma once
// The save pipeline of the document forms: a document is stored in two passes so that no question
// waits while a lock is held.
//
//   preparar          no transaction open: the checks and questions; it writes nothing and may stop
//   --- one transaction on the main connection ---
//   armar             first inside it: the number under the books' lock, the statements into guion
//   the script        guion run in its order (statement by statement through the data layer, or in
//                     one call of the connection), values always bound
//   antesDeConfirmar  what needs the rows written (the number's counter, an authorisation)
//   the commit
//   --- after it ---
//   trasConfirmar     what follows a stored document; its failure never undoes it
//
// A transaction the server undoes for a conflict with another one (a deadlock between two
// workstations taking the same rows in other orders, a serialization failure) is run once more,
// whole: armar again on the script as it was before the pass. A second conflict is handed to
// alFallar with a text of its own, never the server's.
//
// A step that stops returns false; it told the operator, and the transaction is rolled back before
// the pipeline returns (a step that must speak only once no lock is held calls deshacer() first). A
// failure raised by a step, a failed statement of the script or a failed commit is rolled back first,
// and only then handed to alFallar with where it came from: the operator is never told while the
// transaction holds its locks, and nothing of the document stays.
//
//   Documento::GrabacionDocumento p(gDB_Dll());
//   p.preparar = [&] { return chequeos(); };
//   p.armar = [&] { p.guion << ADODB::Sentencia{QStringLiteral("INSERT INTO T (A) VALUES (?)"), {Valor(1)}};
//                   return true; };
//   p.alFallar = [&](const Documento::FallaGrabacion &f) { Dialogos::MsgBox(f.descripcion, vbCritical); };
//   p.trasConfirmar = [&] { imprimir(); };
//   if (p.ejecutar()) ...   // committed, and the after-commit steps ran

#include "db/db_dll.h"
#include "platform/ado/ado.h"

#include <exception>
#include <functional>
#include <optional>
#include <QString>

namespace Documento {

// Where a failure of the storing pass came from.
enum class EtapaFalla { Paso, Guion, Confirmacion };

struct FallaGrabacion {
    EtapaFalla etapa = EtapaFalla::Paso;
    long nativo = 0; // the server's number of its first error (else the error's own number)
    QString descripcion;
    bool claveDuplicada = false;  // the server's first error is a duplicate key
    bool enTransaccion = false;   // it came while the transaction was open (it was rolled back since)
    std::exception_ptr excepcion; // what a step raised; null for the script's and the commit's failures
};

// The failure a raised error stands for: the server's native number of a refused statement (its
// number when that is 0) and its description.
FallaGrabacion fallaDe(const ErrorVB &e);

// The AUX_ERR row of a failed save: written after the rollback, never in the operator's way.
void registrarFalla(const QString &lote, long nativo, const QString &descripcion);

class GrabacionDocumento {
public:
    explicit GrabacionDocumento(DB_Dll &db) : m_db(db) {}
    GrabacionDocumento(const GrabacionDocumento &) = delete;
    GrabacionDocumento &operator=(const GrabacionDocumento &) = delete;
    ~GrabacionDocumento() { deshacer(); }

    // The steps a form fills; an empty one goes on.
    std::function<bool()> preparar;
    std::function<bool()> armar;
    ADODB::Guion guion;
    bool porSentencia = true; // false: the script in one call of the connection, which raises
    std::function<void(const QString &sentencia)> trasSentencia; // statement by statement: after each
    std::function<bool()> antesDeConfirmar;
    std::function<void(const FallaGrabacion &falla)> alFallar;
    bool otrasFallas =
        true; // false: an exception other than the data layer's is passed on (after the rollback)
    std::function<void()> alTerminarTransaccion; // the transaction ended, committed or rolled back
    std::function<void()> trasConfirmar;

    // Runs the two passes; true when the document was committed (the after-commit steps ran).
    bool ejecutar();
    // How many times the last ejecutar() ran the storing pass again after a conflict (0 or 1).
    int reintentos() const { return m_reintentos; }

    // For the steps inside the transaction.
    bool abierta() const { return m_tx && m_tx->viva(); }
    // Rolls back with errors ignored (a failing rollback does not raise); nothing when none is open.
    void deshacer();
    // Runs the non-blank statements in order on the main connection, each with its values bound, up
    // to the first that fails, `tras` after each that ran; that failure, with the error collection
    // cleared (none: nothing failed).
    std::optional<FallaGrabacion> correr(const ADODB::Guion &sentencias,
                                         const std::function<void(const QString &sentencia)> &tras = {});

private:
    enum class Resultado { Confirmado, Detenido, Conflicto };
    // The storing pass once: committed; stopped (told, rolled back); or undone by a conflict with
    // another transaction (rolled back, kept in m_conflicto, told to nobody yet).
    Resultado guardar();
    void fallar(FallaGrabacion falla);

    int m_reintentos = 0;
    std::optional<FallaGrabacion> m_conflicto;

    DB_Dll &m_db;
    std::optional<ADODB::Transaccion> m_tx;
};

} // namespace Documento
