#pragma once
// The database side of the code search box, apart from its window: choosing the table by the rules,
// the settings that switch the box off, the salesman restriction, the quick-add right and the
// search itself. It works on the program's own connection (the main database object), so the box
// never builds a connection string of its own.
//
//   BusquedaCodigoDatos d;
//   d.Usuario = gUsuarioLogeado;
//   QString tb = "V_TA_Rubros";
//   if (d.BusquedaDisponible(tb))
//       for (const auto &f : d.Busqueda("caja ban")) ...

#include "controls/busqueda_reglas.h"

#include <cstdint>
#include <QList>
#include <QString>

class DB_Dll;

class BusquedaCodigoDatos {
public:
    // The database object it works on; the program's main one unless given.
    explicit BusquedaCodigoDatos(DB_Dll *db = nullptr);

    // ---- What hosts set ----------------------------------------------------------------------
    QString Usuario; // the operator; empty stands for the logged-in user
    QString idLista; // a price list: not blank, every search is the article search of that list
    QString Cuenta;  // the account of a new maintenance row of the quick add

    // ---- State the rules set -----------------------------------------------------------------
    BusquedaReglas::ReglaTabla regla; // Tabla, CampoDescripcion, CampoCodigo, FiltroAdicional
    std::int16_t LargoCodigoAlta = 4;
    bool DeshabilitarBCArticulos = false; // setting DeshabilitaBusquedaCodigoArt is "SI"
    bool DeshabilitarBCTodos = false;     // setting DeshabilitaBusquedaCodigo is "SI"
    bool ConexionAbierta = false;

    const QString &Tabla() const { return regla.Tabla; }

    // Applies the table rules to TB (renamed in place by a few rules) and takes the connection on
    // first use; runs no statement. True when the box serves TB.
    bool BusquedaDisponible(QString &TB);
    // Takes the program's connection when it is open and reads the two disabling settings.
    void AbrirConexion();
    // Whether the quick add is offered for the current table: the table has a task code and the
    // user holds that task. Sets LargoCodigoAlta. Raises when the rights cannot be read.
    bool AltaDisponible();
    // A setting's value, one blank when it is missing.
    static QString sp_Cfg(const QString &Campo);

    struct Fila {
        QString descripcion;
        QString codigo; // whole, as stored
    };
    // The rows of a search (at most 100, in description order), customers and suppliers restricted
    // to the user's salesman, read with it. A search that fails finds nothing; nothing is shown to
    // the operator.
    QList<Fila> Busqueda(const QString &buscar);

    // The user whose rights and salesman apply: Usuario trimmed, else the logged-in user.
    QString usuarioEfectivo() const;
    DB_Dll &db() const { return *m_db; }

private:
    // Appends the salesman's condition to r; when it cannot be read the list stays empty and the
    // failure is logged.
    void restriccionVendedor(BusquedaReglas::ReglaTabla &r);

    DB_Dll *m_db;
};
