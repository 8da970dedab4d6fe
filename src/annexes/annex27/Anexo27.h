#pragma once

#include "annexes/frames/RegistroLivre.h"
#include "descriptions/Descricao.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"

#include <QList>
#include <QString>
#include <optional>

// Annex 27: the code registers (posts, places, functional levels), the staff
// register and the payroll of a period, with their copies from the latest
// earlier period that has rows. Every row of the registers is written at once,
// by RegistroLivre; a copy replaces or adds the period's rows in one transaction.
namespace Anexo27 {

// One of the three code registers of a period: what tells them apart.
struct Cadastro
{
    QString janela;
    QString titulo;
    const TabelaAnexo& tabela; // its description: name, key, columns and captions
    int tamanhoCodigo = 10;
    int tamanhoDescricao = 60;
    int larguraDescricao = 9900; // twips
    int zeros = 0;               // a typed code is padded with zeros to this length
    bool tipoCargo = false;      // the post's position type, a code of the fixed position types
};
const Cadastro& Cargos();
const Cadastro& Lotacoes();
const Cadastro& NiveisFuncionais();
QList<const Cadastro*> Cadastros();

// Fields: the code, the description and (posts) the position type as "code-description".
DefinicaoRegistro Definicao(const Cadastro& cadastro);
// The code as stored: trimmed; levels take the last four characters of "0000"
// and the text ("7" -> "0007", "" -> "0000", "98765" -> "8765").
QString CodigoGravado(const Cadastro& cadastro, const QString& digitado);
bool CodigoExiste(const Banco& banco, const Cadastro& cadastro, const Bimestre& periodo,
                  const QString& codigo);
// The position type of the first two characters as "code-description"; empty when none.
QString TipoCargo(const Banco& banco, const QString& texto);

// The copies. The latest period below the one given with rows in the table; none when
// no earlier one has rows.
std::optional<Bimestre> PeriodoAnterior(const Banco& banco, const QString& tabela,
                                        const Bimestre& periodo);
// Copies the rows of `origem` into `periodo` (replacing its rows when asked), in
// one transaction; answers the number of rows copied. Payroll rows take new
// consecutive ids above the largest of the whole table, in the source's order.
int CopiaPeriodo(const Banco& banco, const QString& tabela, const Bimestre& periodo,
                 const Bimestre& origem, bool substitui);

// Digits only, at least one.
bool SoDigitos(const QString& texto);
// The CPF of a cell: its digits, typed bare or punctuated ("999.999.999-99").
QString CpfDaCelula(const QString& texto);
// A stored CPF as the grids show it: punctuated when it is 11 digits.
QVariant CpfMostrado(const QVariant& cpf);
// A code chosen as "code-description", as it is stored: its first n characters.
QString CodigoDaEscolha(const QVariant& escolha, int n);

// The staff register. Fields: CPF (11 digits), Nome, ID, TituloEleitor,
// DataNascimento, Sexo, the grade of instruction as "code-description".
DefinicaoRegistro DefinicaoPessoal();
bool CPFCadastrado(const Banco& banco, const Bimestre& periodo, const QString& cpf);
// Whether the CPF stands in the period's payroll (the person is then kept).
bool PessoaNaFolha(const Banco& banco, const Bimestre& periodo, const QString& cpf);
inline const QString AvisoPessoaNaFolha =
    QStringLiteral("Não é possível excluir a Pessoa, existe(m) dado(s) relacionado(s) na Folha de "
                   "Pagamento do FUNDEB.");
// The close check's rows: no sex given.
QString FiltroSexoNaoInformado();
bool ExisteNoFiltro(const Banco& banco, const QString& tabela, const Bimestre& periodo,
                    const QString& filtro);
// "Informe o CPF." or "Informe o Nome."; empty when the row may be written.
QString CriticaPessoa(const QString& cpf, const QString& nome);

// The payroll. Fields, as the grid shows them from its third column: the
// registration, the CPF, the name (read only), the link, the two dates, the post's
// code and name (read only), the level as "code-description", the place's code and
// name (read only), the forms of entry and of leaving as "code-description", the
// functional situation and the five amounts (the payroll's columns in Descricao27::Folha()).
enum class CampoFolha {
    Matricula,
    Cpf,
    Nome,
    Vinculo,
    DataAdmissao,
    DataAfastamento,
    CodCargo,
    Cargo,
    NivelFuncional,
    CodLotacao,
    Lotacao,
    FormaIngresso,
    FormaAfastamento,
    SituacaoFuncional,
    VencimentoBase,
    OutrasVantagens,
    INSS,
    IRRF,
    OutrosDescontos
};
DefinicaoRegistro DefinicaoFolha();
// The open period already holds that registration, CPF and link.
bool ExisteChaveFolha(const Banco& banco, const Bimestre& periodo, const QString& matricula,
                      const QString& cpf, const QString& vinculo);
inline const QString AvisoChaveFolha =
    QStringLiteral("Existe um Registro, no Bimestre Referente, com Matrícula, CPF e Vínculo "
                   "Iguais. Altere uns desses campos!");
// The name of the period's staff member of that CPF.
std::optional<QString> NomePessoa(const Banco& banco, const Bimestre& periodo, const QString& cpf);
// A code of the period's posts or places as stored (the lookup ignores case),
// with its description.
struct CodigoCadastrado
{
    QString codigo, descricao;
};
std::optional<CodigoCadastrado> BuscaCodigo(const Banco& banco, const QString& tabela,
                                            const Bimestre& periodo, const QString& codigo);
// The period's level whose "code-description" is the text.
bool NivelExiste(const Banco& banco, const Bimestre& periodo, const QString& texto);
// A form of entry or of leaving by the first two characters, as "code-description".
std::optional<QString> Forma(const Banco& banco, const QString& tabela, const QString& texto);
// The close checks' rows: a leave date without a known form of leaving; a post
// code registered in no period.
QString FiltroFormasAfastamento();
QString FiltroCargosInexistentes();

// The row before it is written (the grid's values, typed): the first missing
// item's notice, empty when complete.
struct LinhaFolha
{
    QString matricula, cpf, vinculo;
    QVariant admissao; // QDate
    QString codCargo, nivel, codLotacao, formaIngresso, situacao;
    QVariant vencimento; // Moeda
};
QString CriticaFolha(const LinhaFolha& linha);

} // namespace Anexo27
