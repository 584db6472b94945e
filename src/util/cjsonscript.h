#pragma once
// cJSONScript: runs a small script written as a JSON array and returns the text it produces.
// Elements: texts are copied, null writes "null", objects are commands run in key order:
//   "alert" {message, title}          a message box; no output
//   "input" {prompt, title, default}  an input box; the text typed
//   "switch" {case, items, default}   the "return" of the first item whose "case" matches
//   "set" {name, value} / "get" {name, default}   named values kept for the object's life
//   "if" {value1, value2, type (eq gt lt gte lte), true, false}   texts compared, not numbers
//   "return" "text"                   the text as it is
//   any other key                     the placeholder "<%KEY(arguments)%>" for the caller to expand
// Command names compare without regard to case. Parameters are themselves evaluated, so they can be
// texts, numbers, flags, null, commands or arrays.
//
//   cJSONScript s;
//   s.Eval("[{'set':{'name':'n','value':'Ana'}},'Hola ',{'get':{'name':'n'}}]")  // "Hola Ana"

#include "util/json.h"

#include <memory>
#include <QString>

class cJSONScript {
public:
    // Deepest nesting of ExecCommand: beyond it a value gives NivelExcedido.
    static constexpr int ProfundidadMaxima = 40;
    static inline const QString NivelExcedido = QStringLiteral("ERROR: Nesting level exceeded.");

    // Parses and runs the script. A script that does not parse shows the parser's error lines in a box
    // titled "Parser Error" and gives "". An element of the top-level array that is neither a text,
    // null nor an object (or a top-level object with members) raises ErrorVB 424.
    QString Eval(const QString &sJSON);
    // The text of a value, with the commands in it run. A command whose value is neither a text nor
    // an object raises ErrorVB 424; dialog errors reach the caller.
    QString ExecCommand(const JSON::Nodo &valor);

    // The named values (nullptr until the first "set" or "get").
    const JSON::Diccionario *Vars() const { return m_vars.get(); }
    int Depth() const { return m_depth; }

private:
    QString comandos(const JSON::Diccionario &objeto);
    JSON::Diccionario &vars();

    std::shared_ptr<JSON::Diccionario> m_vars;
    int m_depth = 0;
};
