#pragma once

#include "platform/Banco.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>

struct Sessao;

// The person register Pessoa of the body database: persons and companies,
// Brazilian (CPF, CNPJ) and foreign (numbers "PF-"/"PJ-" and eleven digits made
// here), named by the annex rows through their id. The statements of the
// register window and of the person lookups, the save and removal rules, the
// clean-up of unused persons, the HTML list and the re-import from the court's
// Annex 42 data. Everything reads and writes the body database it is given and throws on a
// database failure unless it says otherwise.

namespace Pessoas {

// Document types; the type code is also the first character of the list entry.
enum TipoDocumento {
    CPF = 0,
    CNPJ = 1,
    PessoaFisicaEstrangeira = 2,
    PessoaJuridicaEstrangeira = 3
};
// "0 - CPF", "1 - CNPJ", "2 - Pessoa Física Estrangeira", "3 - Pessoa Jurídica Estrangeira".
QStringList EntradasTipo();
// "CPF", "CNPJ", "Pessoa Física Estrangeira", "Pessoa Jurídica Estrangeira"; empty for others.
QString RotuloTipo(int codigo);

inline constexpr int TamanhoNumero = 14;
inline constexpr int TamanhoNome = 100;
// Lists without a filter read no more rows than this.
inline constexpr int LimiteLista = 1000;

// A statement and its bound values.
struct Comando
{
    QString sql;
    QVariantList parametros;
};

// What a list is restricted to; each condition applies when filled.
struct Filtro
{
    std::optional<int> tipo;
    QString numero; // contained in the number, as typed
    QString nome;   // contained in the name (trimmed; apostrophes as backticks)
    bool ordenador = false;
    bool somenteAtivas = false; // leaves out the removed persons
    int limite = 0;             // 0: every row
};

// The register window's list: six fields, in the order of its grid columns.
enum class ColunaCadastro { Documento = 1, Tipo, Nome, CodigoTipo, IdPessoa, Ordenador };
Comando ConsultaCadastro(const Filtro& filtro);

// The person lookup's list: number, name, type code, id.
enum class ColunaLocalizacao { Documento = 1, Nome, CodigoTipo, IdPessoa };
Comando ConsultaLocalizacao(const Filtro& filtro);

// The person or manager selection: number, name, id.
enum class ColunaListagem { Documento = 1, Nome, IdPessoa };
Comando ConsultaListagemPessoas();
// The managers of tabAnexo42ResponsavelGestor, the latest term first.
Comando ConsultaListagemGestores();
// Every person whose name (porNome), number (porNumero) or, with neither, either
// holds the text.
Comando ConsultaListagemFiltro(const QString& texto, bool porNome, bool porNumero);

// The number offered for a foreign person: "PF-" or "PJ-" and the next
// sequence of its prefix, as proximaSequencia answers it (the window's shows the
// failure and answers empty: ProximoDocumentoPessoa of store/ui/CaixasArmazem.h).
// Empty for the other types or when the sequence is empty.
QString NumeroGerado(int tipo, const std::function<QString(const QString&)>& proximaSequencia);

struct DadosPessoa
{
    std::optional<int> tipo;
    QString numero;
    QString nome;
    bool ordenador = false;
    // The number is the one the window made for a foreign person: it adds a
    // person and never updates one that holds it already.
    bool gerado = false;
};

// Where the window puts the focus after a refusal.
enum class Foco { Nome, Numero, Ordenador };
struct Recusa
{
    QString texto;
    Foco foco;
};

// The checks of "Gravar", in their order, the last a number the window made that
// another person holds meanwhile; the first that fails. May throw (the CNPJ
// check reads the permitted unit codes).
std::optional<Recusa> CriticaGravacao(const Banco& banco, const DadosPessoa& dados);
// The rows holding the same number (Documentos::NumeroComparavel of shell/Documentos.h), removed
// ones included, are updated and come back; with none, one row is inserted with the number as
// typed. The name is kept in upper case, apostrophes as backticks. Answers the id.
qint64 GravaPessoa(const Banco& banco, const DadosPessoa& dados);

// Whether an annex row names the person.
bool PessoaReferenciada(const Banco& banco, qint64 idPessoa);
// The checks of a removal: a number, a person still registered, and no annex row
// that names it.
std::optional<Recusa> CriticaExclusao(const Banco& banco, const QString& documento,
                                      qint64 idPessoa);
// Marks the person removed; its row stays.
void ExcluiPessoa(const Banco& banco, qint64 idPessoa);

// Deletes every person, removed or not, that no registered column names
// (ColunasPessoa); answers how many. The generation keeps the persons of the
// court's links too; the re-import does not, since the court's data brings them
// again.
enum class Limpeza { Geracao, Reimportacao };
qint64 LimpaPessoas(const Banco& banco, Limpeza limpeza);

// "Reimportar Dados": in one transaction, the clean-up, the Annex 42 links that
// lost their person, and the court's Annex 42 data (sincroniza, given the body's
// data folder; it answers its failure, empty when it went well). When the refresh
// fails or throws, all is rolled back and false answered: nothing is deleted
// without the new data.
bool ReimportaDados(const Sessao& s,
                    const std::function<std::optional<QString>(const QString& orgao)>& sincroniza);

// The HTML list of the active persons, line by line.
QStringList LinhasRelatorio(const Banco& banco);
// <program folder>/RelatoriosGerados/RelatorioPessoa.htm
QString CaminhoRelatorio();
// Writes the page anew; answers its path. Throws Erro when it cannot be written.
QString GravaRelatorio(const Banco& banco);

// A person handed back by a lookup: number, name, type code and id, as texts.
struct PessoaEscolhida
{
    QString documento;
    QString nome;
    QString tipo;
    QString idPessoa;
};

} // namespace Pessoas
