#pragma once
// A command that calls a stored procedure by name, with typed parameters: inputs passed in order,
// outputs read back after the call.
//
//   ADODB::Command cmd;
//   cmd.ActiveConnection = &cn;
//   cmd.CommandType = ADODB::adCmdStoredProc;
//   cmd.CommandText = "sp_ObtenerDatosLicencia";
//   cmd.Parameters.Append(cmd.CreateParameter("@Licencia", ADODB::adVarChar, ADODB::adParamInput, 250, id));
//   cmd.Parameters.Append(cmd.CreateParameter("@FTPServer", ADODB::adVarChar, ADODB::adParamOutput, 250));
//   cmd.Execute();
//   QString servidor = cmd.Parameters["@FTPServer"].Value.textoNoNulo();
//
// PostgreSQL: the server's function of that name is called with the inputs, in order, and its OUT
// values (one row) fill the outputs, in order. SQLite has no procedures: there the procedure is a
// routine registered under its name (registrarProcedimiento), which reads the inputs and sets the
// outputs. A call that fails raises ErrorVB after the connection's error collection was filled, and
// leaves every output Null; so does a call that gives no row.

#include "platform/ado/ado.h"

#include <functional>
#include <QString>
#include <vector>

namespace ADODB {

enum CommandTypeEnum { adCmdText = 1, adCmdTable = 2, adCmdStoredProc = 4 };
enum ParameterDirectionEnum {
    adParamInput = 1,
    adParamOutput = 2,
    adParamInputOutput = 3,
    adParamReturnValue = 4
};

class Parameter {
public:
    QString Name;
    int Type = adVarChar;
    int Direction = adParamInput;
    long Size = 0;
    Valor Value;
    bool esEntrada() const { return Direction == adParamInput || Direction == adParamInputOutput; }
    bool esSalida() const { return Direction != adParamInput; }
};

class Parameters {
public:
    void Append(Parameter p) { m_items.push_back(std::move(p)); }
    int Count() const { return int(m_items.size()); }
    Parameter &Item(int i);
    // By name, without regard to case; raises 3265 when there is none.
    Parameter &Item(const QString &nombre);
    Parameter &operator[](const QString &nombre) { return Item(nombre); }
    std::vector<Parameter>::iterator begin() { return m_items.begin(); }
    std::vector<Parameter>::iterator end() { return m_items.end(); }

private:
    std::vector<Parameter> m_items;
};

class Command {
public:
    Connection *ActiveConnection = nullptr;
    int CommandType = adCmdStoredProc;
    QString CommandText;
    ADODB::Parameters Parameters;

    static Parameter CreateParameter(const QString &nombre, int tipo, int direccion, long tamano,
                                     const Valor &valor = Valor());
    // Calls the procedure. Raises 3709 without an open connection, 3219 for a command type other
    // than adCmdStoredProc.
    void Execute();
};

// A procedure of the embedded engine: it reads the inputs of `parametros` and sets the outputs;
// a failure is an ErrorVB it raises. `cn` is the connection it was called on.
using Procedimiento = std::function<void(Connection &cn, ADODB::Parameters &parametros)>;
// Registers (or with an empty routine, removes) the SQLite procedure of that name (without regard
// to case). The registry is put back to empty with the program's globals.
void registrarProcedimiento(const QString &nombre, Procedimiento rutina);

} // namespace ADODB
