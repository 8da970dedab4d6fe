/*
 * Carries the rules and queries of the annex's vehicles and of the origins they belong to:
 * acquisitions, leases and cessions. The three kinds of origin share templates and helpers that
 * take the kind as a number, and thin overloads pick it from the type of the argument. A new row
 * goes through a Critica function, which works on a copy under a provisional id, and then through
 * an Inclui function, which draws the id again, writes the row and leaves the id in the caller's
 * object. Queries are read by column position, so a column list and its reader must change
 * together.
 */
#include "Anexo28.h"

#include "annexes/frames/ValoresRegistro.h"
#include "platform/Valores.h"
#include "shell/Auxiliares.h"
#include "shell/Documentos.h"
#include "store/ValoresBanco.h"

#include <QStringList>
#include <optional>

namespace Anexo28 {

namespace {

const QChar CR(13);

QString texto(const QVariant& v)
{
    return ValoresRegistro::Texto(v);
}

// Any value that is neither a lease nor a cession, 0 included, falls to the acquisitions. The
// other switches that choose a table or a store routine do the same.
const TabelaAnexo& tabela(int situacao)
{
    switch (situacao) {
    case SituacaoVeiculo::Locacao:
        return Descricao28::Locacoes();
    case SituacaoVeiculo::Cessao:
        return Descricao28::Cessoes();
    default:
        return Descricao28::Aquisicoes();
    }
}

// Acquisitions and leases keep the party's number as digits alone; a cession
// keeps it as typed.
bool guardaDigitos(int situacao)
{
    return situacao != SituacaoVeiculo::Cessao;
}

// Removes points, hyphens and bars, so 12.345.678/0001-95 becomes 12345678000195. Other characters
// stay and count in the length tests.
QString semPontuacao(const QString& t)
{
    QString s = t.trimmed();
    s.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
    return s;
}

// When the formatter answers empty, the text comes back as it was given, so an unusual number is
// still shown instead of a blank.
QString comPontuacao(const QString& t)
{
    const QString p = FormataCPFCNPJ(t.trimmed(), true);
    return p.isEmpty() ? t : p;
}

// An empty text is not a number: without the first test the loop would find nothing wrong and
// answer true.
bool soDigitos(const QString& t)
{
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (!c.isDigit()) return false;
    return true;
}

// The open bimester's origins of a kind: the id, the period, then the table's
// columns in order.
Consulta origens(const Banco& banco, int situacao, const Bimestre& periodo)
{
    // The readers rely on this order: 0 is the id, 1 the period, and the table's own columns start
    // at 2. Names are put into the text, while the period is bound as a parameter.
    const TabelaAnexo& t = tabela(situacao);
    return banco.consulta(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
            .arg((QStringList{t.campo(), t.periodo} + t.nomes()).join(QStringLiteral(", ")), t.nome,
                 t.periodo, t.campo()),
        {periodo.chave()});
}

// A stored text, a date and an amount as the register lists them.
QString tx(const Consulta& c, int i)
{
    return c.valor(i).toString();
}
QDate dt(const Consulta& c, int i)
{
    return ValorDoCampo(TipoValor::Data, c.valor(i)).toDate();
}
std::optional<Moeda> vl(const Consulta& c, int i)
{
    return ValoresRegistro::ValorGuardado(c.valor(i));
}

// The check of an origin of any kind: a new row is checked under the id and the
// period it is about to take.
template <typename T>
QString criticaOrigem(const Sessao& s, T o, bool nova, int situacao, const QString& documento,
                      FaltasRegistro (*valida)(const Banco&, const T&, const FalhaCritica&),
                      const FalhaRotina& falha)
{
    const TabelaAnexo& t = tabela(situacao);
    // The origin is a copy, so this id and period never reach the caller. The id is provisional:
    // incluiOrigem draws it again at the time of writing.
    if (nova) {
        o.bimReferencia = s.chavePeriodo();
        o.id = ProximoCodigo(s.banco, t.nome, t.campo(), falha);
    }
    // FaltasRegistro converts to true when nothing is missing; its text matters only when it is
    // false.
    const FaltasRegistro f = valida(s.banco, o, falha);
    QString faltas = f ? QString() : f.texto;
    // A number of neither 11 nor 14 digits is no CPF and no CNPJ: stored, it would
    // reach the court empty or cut.
    const QString doc = semPontuacao(documento);
    // A blank number is not faulted here. Lengths are counted without punctuation, for cessions
    // too: 123.456.789-0 leaves 10 digits and is refused, while a punctuated CNPJ leaves 14 and
    // passes.
    if (!doc.isEmpty() && doc.size() != 11 && doc.size() != 14) {
        // The heading is added only when the validation found nothing, as its text is otherwise
        // already there to be extended.
        if (faltas.isEmpty()) faltas = CabecalhoFaltas;
        faltas +=
            QStringLiteral("*Número de Caracteres insuficiente para determinar se é CPF ou CNPJ.") +
            CR;
    }
    return faltas;
}

// A new origin of the open bimester, under the next id.
template <typename T>
qint64 incluiOrigem(const Sessao& s, T& o, int situacao, void (*insere)(const Banco&, const T&))
{
    // The origin is the caller's own object: the period and the id are set in it before the
    // insert, which writes them, and the id is also returned.
    const TabelaAnexo& t = tabela(situacao);
    o.bimReferencia = s.chavePeriodo();
    o.id = ProximoCodigoGravacao(s.banco, t.nome, t.campo());
    insere(s.banco, o);
    return o.id;
}

QString pendenciaOrigem(const Banco& banco, int situacao, qint64 id, const QString& bimReferencia,
                        const QString& processo)
{
    // An origin with id 0 has not been stored, so no vehicle can point to it and no query is made.
    // An empty answer means nothing stands in the way; otherwise the text names an acquisition by
    // its process and the other two kinds by their period.
    if (id == 0) return {};
    if (!OrigemTemVeiculos(banco, situacao, id)) return {};
    switch (situacao) {
    case SituacaoVeiculo::Locacao:
        return QStringLiteral("Existem Veículos referentes a Locação : ") + bimReferencia;
    case SituacaoVeiculo::Cessao:
        return QStringLiteral("Existem Veículos referentes a Cessão : ") + bimReferencia;
    default:
        return QStringLiteral("Existem Veículos referentes a Aquisição : ") + processo;
    }
}

// A new vehicle belongs to the chosen origin of the open bimester.
void daOrigem(VeiculoAnexo28& v, const OrigemEscolhida& o, const QString& bimReferencia)
{
    // Overwrites these four fields whatever the vehicle held before, so it is for new vehicles
    // only; on a stored one it would move the vehicle to another origin.
    v.idOrigem = o.id;
    v.bimReferencia = bimReferencia;
    v.situacao = o.situacao;
    v.processoOrigem = texto(o.processo);
}

} // namespace

// The id and the period come before the table's own columns: five described columns make 7, the
// positions 0 to 6 that an acquisition reads.
int ColunasOrigem(int situacao)
{
    return 2 + int(tabela(situacao).colunas.size());
}

// Values are taken by position, so a column moved in the table's description shifts them here with
// no error from the compiler.
QList<AquisicaoAnexo28> Aquisicoes(const Banco& banco, const Bimestre& periodo)
{
    Consulta c = origens(banco, SituacaoVeiculo::Aquisicao, periodo);
    QList<AquisicaoAnexo28> r;
    for (; !c.eof(); c.proximo())
        r.append({.id = c.inteiro(0),
                  .bimReferencia = c.texto(1),
                  .processoOrigem = tx(c, 2),
                  .cnpj = tx(c, 3),
                  .nomeContratado = tx(c, 4),
                  .dataAquisicao = dt(c, 5),
                  .valorAquisicao = vl(c, 6)});
    return r;
}

// A lease has three dates, and its amount comes last, at position 8.
QList<LocacaoAnexo28> Locacoes(const Banco& banco, const Bimestre& periodo)
{
    Consulta c = origens(banco, SituacaoVeiculo::Locacao, periodo);
    QList<LocacaoAnexo28> r;
    for (; !c.eof(); c.proximo())
        r.append({.id = c.inteiro(0),
                  .bimReferencia = c.texto(1),
                  .processoOrigem = tx(c, 2),
                  .cnpj = tx(c, 3),
                  .nomeLocatario = tx(c, 4),
                  .dataContrato = dt(c, 5),
                  .inicioLocacao = dt(c, 6),
                  .terminoLocacao = dt(c, 7),
                  .valorLocacao = vl(c, 8)});
    return r;
}

// A cession has no amount and ends at position 6 with its closing date.
QList<CessaoAnexo28> Cessoes(const Banco& banco, const Bimestre& periodo)
{
    Consulta c = origens(banco, SituacaoVeiculo::Cessao, periodo);
    QList<CessaoAnexo28> r;
    for (; !c.eof(); c.proximo())
        r.append({.id = c.inteiro(0),
                  .bimReferencia = c.texto(1),
                  .processoOrigem = tx(c, 2),
                  .cnpjCedente = tx(c, 3),
                  .orgaoCedente = tx(c, 4),
                  .inicioCessao = dt(c, 5),
                  .terminoCessao = dt(c, 6)});
    return r;
}

// The overloads differ only in the kind, the field holding the party's number and the validation
// routine. The kind and the routine must agree, because the kind picks the table the provisional
// id comes from.
QString CriticaOrigem(const Sessao& s, const AquisicaoAnexo28& a, bool nova,
                      const FalhaRotina& falha)
{
    return criticaOrigem(s, a, nova, SituacaoVeiculo::Aquisicao, a.cnpj, &ValidaAquisicaoAnexo28,
                         falha);
}

QString CriticaOrigem(const Sessao& s, const LocacaoAnexo28& l, bool nova, const FalhaRotina& falha)
{
    return criticaOrigem(s, l, nova, SituacaoVeiculo::Locacao, l.cnpj, &ValidaLocacaoAnexo28,
                         falha);
}

QString CriticaOrigem(const Sessao& s, const CessaoAnexo28& c, bool nova, const FalhaRotina& falha)
{
    return criticaOrigem(s, c, nova, SituacaoVeiculo::Cessao, c.cnpjCedente, &ValidaCessaoAnexo28,
                         falha);
}

// Takes the origin by reference: on return it holds the new id and the open period, so the caller
// can go on to edit it or add vehicles to it.
qint64 IncluiOrigem(const Sessao& s, AquisicaoAnexo28& a)
{
    return incluiOrigem(s, a, SituacaoVeiculo::Aquisicao, &InsereAquisicao);
}

qint64 IncluiOrigem(const Sessao& s, LocacaoAnexo28& l)
{
    return incluiOrigem(s, l, SituacaoVeiculo::Locacao, &InsereLocacao);
}

qint64 IncluiOrigem(const Sessao& s, CessaoAnexo28& c)
{
    return incluiOrigem(s, c, SituacaoVeiculo::Cessao, &InsereCessao);
}

// Draws no id and sets no period: the object must still carry the ones it was read or inserted
// with.
void AtualizaOrigem(const Sessao& s, const AquisicaoAnexo28& a)
{
    AtualizaAquisicao(s.banco, a);
}

void AtualizaOrigem(const Sessao& s, const LocacaoAnexo28& l)
{
    AtualizaLocacao(s.banco, l);
}

void AtualizaOrigem(const Sessao& s, const CessaoAnexo28& c)
{
    AtualizaCessao(s.banco, c);
}

// The kind must be the right one: each table numbers its own origins, so the same id can stand in
// all three, and a wrong kind would reach another origin.
QString ExcluiOrigem(const Sessao& s, int situacao, qint64 id)
{
    switch (situacao) {
    case SituacaoVeiculo::Locacao:
        return ExcluiLocacao(s.banco, id);
    case SituacaoVeiculo::Cessao:
        return ExcluiCessao(s.banco, id);
    default:
        return ExcluiAquisicao(s.banco, id);
    }
}

QString PendenciaOrigem(const Banco& banco, const AquisicaoAnexo28& a)
{
    return pendenciaOrigem(banco, SituacaoVeiculo::Aquisicao, a.id, a.bimReferencia,
                           a.processoOrigem);
}

QString PendenciaOrigem(const Banco& banco, const LocacaoAnexo28& l)
{
    return pendenciaOrigem(banco, SituacaoVeiculo::Locacao, l.id, l.bimReferencia,
                           l.processoOrigem);
}

QString PendenciaOrigem(const Banco& banco, const CessaoAnexo28& c)
{
    return pendenciaOrigem(banco, SituacaoVeiculo::Cessao, c.id, c.bimReferencia, c.processoOrigem);
}

// Punctuates only a number of a kind kept as digits, and only when it is digits alone. A leased
// vehicle's 12345678000195 is formatted; the same text in a cession is shown as stored.
QString DocumentoMostrado(int situacao, const QString& guardado)
{
    return guardaDigitos(situacao) && soDigitos(guardado) ? comPontuacao(guardado) : guardado;
}

// The way back from DocumentoMostrado: punctuation goes for acquisitions and leases, while a
// cession loses only the outer spaces.
QString DocumentoGuardado(int situacao, const QString& mostrado)
{
    const QString t = mostrado.trimmed();
    return guardaDigitos(situacao) ? semPontuacao(t) : t;
}

ResultadoCopiaAnexo28 CopiaBimestreAnterior(const Sessao& s, int situacao)
{
    switch (situacao) {
    case SituacaoVeiculo::Locacao:
        return ImportaLocacoesBimestreAnterior(s.banco, s.periodo);
    case SituacaoVeiculo::Cessao:
        return ImportaCessoesBimestreAnterior(s.banco, s.periodo);
    default:
        return ImportaAquisicoesBimestreAnterior(s.banco, s.periodo);
    }
}

// Empty when the copy failed or skipped nothing, so there is a notice only when some origins were
// already in this period.
QString AvisoCopia(const ResultadoCopiaAnexo28& r)
{
    if (!r.ok || r.origensJaExistentes == 0) return {};
    return QStringLiteral(
               "%1 processo(s) do bimestre anterior já consta(m) neste bimestre e não foi(ram) "
               "copiado(s) novamente.")
        .arg(r.origensJaExistentes);
}

// The answer pairs a message with a text: an empty message means accepted, and the text is then
// the punctuated number; a refusal returns what was typed. The length alone picks the check, so
// the number must come without punctuation: a punctuated CPF also has 14 characters and would be
// checked as a CNPJ. DocumentoParaDigitar provides the bare form for editing.
DocumentoDigitado ConfereDocumento(const Banco& banco, const QString& digitado)
{
    QString t = digitado;
    if (t.size() == 14) {
        // This check reports a refusal by an empty text, unlike ValidaCPF below, which answers
        // true or false.
        if (Documentos::ValidaCNPJ(banco, t).isEmpty())
            return {QStringLiteral("Informe o CNPJ Correto."), digitado};
        return {{}, FormataCPFCNPJ(t, true)};
    }
    if (t.size() == 11) {
        if (!ValidaCPF(t)) return {QStringLiteral("Informe o CPF Correto."), digitado};
        return {{}, FormataCPFCNPJ(t, true)};
    }
    return {QStringLiteral("Número de Caracteres insuficiente para determinar se é CPF ou CNPJ."),
            digitado};
}

QString DocumentoParaDigitar(const QString& mostrado)
{
    const QString digitos = FormataCPFCNPJ(mostrado, false);
    return digitos.isEmpty() ? mostrado : digitos;
}

QList<VeiculoAnexo28> Veiculos(const Banco& banco, int situacao, qint64 idOrigem,
                               const Bimestre& periodo)
{
    // With no origin chosen there is nothing to list, and no query is made.
    if (situacao == 0 || idOrigem == 0) return {};
    // The vehicle's columns as the grid shows them, each code followed by its description.
    static const QString sql = [] {
        // The SQL is assembled on the first call and kept for later ones. Descriptions are picked
        // by index, so the code list must stay in the order species, type, make and model, fuel,
        // category.
        const QList<Descricao28::CodigoVeiculo>& codigos = Descricao28::Codigos();
        QStringList juncoes;
        QStringList descricoes;
        for (int i = 0; i < codigos.size(); ++i) {
            const Descricao28::CodigoVeiculo& c = codigos.at(i);
            const QString apelido = QStringLiteral("c%1").arg(i);
            // Each code table gets its own alias, c0 to c4, so equal column names do not clash.
            // Being inner joins, they list a vehicle only when all five of its codes exist in
            // their tables.
            juncoes << QStringLiteral("INNER JOIN %1 %2 ON %2.%3 = v.%4")
                           .arg(c.tabela, apelido, c.chave, c.colunaVeiculo);
            descricoes << apelido + QLatin1Char('.') + c.descricao;
        }
        // Positions that result: 0 to 4 are id, origin, period, kind and process; 5 to 10 are
        // species, type and make, each as code then description; 11 to 13 are year, plate and
        // renavam; 14 and 15 the fuel, 16 the tank, 17 and 18 the category. A column added in the
        // middle moves all those after it in the reader below.
        return ComNomesAnexo28(QStringLiteral("SELECT v.{idVeiculo}, v.{idOrigem}, v.{periodo}, "
                                              "v.{situacao}, v.{processoOrigem}, "
                                              "v.{idEspecie}, ")) +
               descricoes.at(0) + ComNomesAnexo28(QStringLiteral(", v.{idTipo}, ")) +
               descricoes.at(1) + ComNomesAnexo28(QStringLiteral(", v.{idMarcaModelo}, ")) +
               descricoes.at(2) +
               ComNomesAnexo28(QStringLiteral(
                   ", v.{anoFabricacao}, v.{placa}, v.{renavam}, v.{idCombustivel}, ")) +
               descricoes.at(3) +
               ComNomesAnexo28(QStringLiteral(", v.{tanque}, v.{idCategoria}, ")) +
               descricoes.at(4) + ComNomesAnexo28(QStringLiteral(" FROM {veiculos} v ")) +
               juncoes.join(QLatin1Char(' ')) +
               ComNomesAnexo28(QStringLiteral(
                   " WHERE v.{periodo} = ? AND v.{situacao} = ? AND v.{idOrigem} = ? "
                   "ORDER BY v.{idVeiculo}"));
    }();
    // The values are bound in the order of the question marks: period, kind, origin.
    Consulta c = banco.consulta(sql, {periodo.chave(), situacao, idOrigem});
    QList<VeiculoAnexo28> r;
    for (; !c.eof(); c.proximo()) {
        // Designated initialisers must follow the order in which the struct declares its fields,
        // so the codes come first, the descriptions last, and the positions jump.
        VeiculoAnexo28 v{.id = c.inteiro(0),
                         .idOrigem = c.inteiro(1),
                         .bimReferencia = tx(c, 2),
                         .situacao = c.inteiro(3),
                         .processoOrigem = tx(c, 4),
                         .idEspecie = c.inteiro(5),
                         .idTipo = c.inteiro(7),
                         .idMarcaModelo = c.inteiro(9),
                         .anoFabricacao = tx(c, 11),
                         .placa = tx(c, 12),
                         .renavam = tx(c, 13),
                         .idCombustivel = c.inteiro(14),
                         .idCategoria = c.inteiro(17),
                         .especie = tx(c, 6),
                         .tipo = tx(c, 8),
                         .marcaModelo = tx(c, 10),
                         .combustivel = tx(c, 15),
                         .categoria = tx(c, 18)};
        // The litres as the database holds them; a text that is no number to it as it stands.
        bool ok = false;
        // Only one of the two fields is filled: tanque for a number, textoTanque for anything
        // else. TextoTanque looks at them in that order.
        const QVariant tanque = c.valor(16);
        const double litros = tanque.toDouble(&ok);
        if (ok)
            v.tanque = litros;
        else
            v.textoTanque = tanque.toString();
        r.append(v);
    }
    return r;
}

// Fifteen significant digits keep binary rounding out of sight: 45.5 is shown as 45,5 and 60 as
// 60, without trailing zeros.
QString TextoTanque(const VeiculoAnexo28& v)
{
    if (!v.tanque) return v.textoTanque;
    return QString::number(*v.tanque, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Accepts a comma or a point as the decimal mark: "45,5" gives 45.5. A point is never a thousands
// mark, so "1.234,5" turns into "1.234.5" and gives no value, as does a blank text.
std::optional<double> Litros(const QString& digitado)
{
    QString t = digitado.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}

// The vehicle is a copy, so the provisional id stays in here. The chosen origin is applied only to
// a new vehicle; a stored one is checked with the origin it already has.
QString CriticaVeiculo(const Sessao& s, VeiculoAnexo28 v, bool nova, const OrigemEscolhida& origem,
                       const FalhaRotina& falha)
{
    if (nova) {
        daOrigem(v, origem, s.chavePeriodo());
        v.id = ProximoCodigo(s.banco, Descricao28::Veiculos().nome, Descricao28::Veiculos().campo(),
                             falha);
    }
    const FaltasRegistro f = ValidaVeiculoAnexo28(v, falha);
    return f ? QString() : f.texto;
}

// Sets the origin and the id again, because CriticaVeiculo set them only in its copy. The id goes
// back to the caller both in the object and as the result.
qint64 IncluiVeiculo(const Sessao& s, VeiculoAnexo28& v, const OrigemEscolhida& origem)
{
    daOrigem(v, origem, s.chavePeriodo());
    v.id = ProximoCodigoGravacao(s.banco, Descricao28::Veiculos().nome,
                                 Descricao28::Veiculos().campo());
    InsereVeiculo(s.banco, v);
    return v.id;
}

// The leading :: calls the global function of the same name, which this one hides from ordinary
// lookup.
void AtualizaVeiculo(const Sessao& s, const VeiculoAnexo28& v)
{
    ::AtualizaVeiculo(s.banco, v);
}

void ExcluiVeiculo(const Sessao& s, qint64 id)
{
    ::ExcluiVeiculo(s.banco, id);
}

// Unlike the switches that pick a table, an unknown kind gives an empty text here rather than
// passing for an acquisition.
QString TextoSituacao(int situacao)
{
    switch (situacao) {
    case SituacaoVeiculo::Aquisicao:
        return QStringLiteral("Aquisição");
    case SituacaoVeiculo::Locacao:
        return QStringLiteral("Locação");
    case SituacaoVeiculo::Cessao:
        return QStringLiteral("Cessão");
    default:
        return {};
    }
}

// Built once and kept for the life of the program. Each entry's number is its index in Codigos, so
// the two lists must keep the same order, or a window would edit the table of another code.
const QList<ListaCodigo>& Listas()
{
    static const QList<ListaCodigo> l = [] {
        const QList<Descricao28::CodigoVeiculo>& c = Descricao28::Codigos();
        const auto lista = [&c](const char* janela, const char* titulo, const char* rotulo,
                                const char* caixa, const char* codigo, const char* descricao, int i,
                                ColVeiculo coluna) {
            // The accented texts are read as UTF-8; read as Latin-1, each accented letter would
            // turn into two characters.
            return ListaCodigo{QString::fromLatin1(janela),
                               QString::fromUtf8(titulo),
                               QString::fromUtf8(rotulo),
                               QString::fromLatin1(caixa),
                               QString::fromUtf8(codigo),
                               QString::fromUtf8(descricao),
                               c.at(i),
                               coluna};
        };
        return QList<ListaCodigo>{
            lista("frmAnexo28Especie", "Anexo 28 - Espécies de Veículos", "Espécie:", "txtEspecie",
                  "idEspecie", "Espécie", 0, ColVeiculo::CodEspecie),
            lista("frmAnexo28TipoVeiculo", "Anexo 28I - Tipo de Veículos", "Tipo Veículo:",
                  "txtTipoVeiculo", "Cód. Tipo Veículo", "Tipo Veículo", 1, ColVeiculo::CodTipo),
            lista("frmAnexo28MarcaModelo", "Anexo 28 - Marca/Modelo de Veículos",
                  "Marca/Modelo:", "txtMarcaModelo", "Cód. Marca/Modelo", "Marca/Modelo", 2,
                  ColVeiculo::CodMarcaModelo),
            lista("frmAnexo28Combustivel", "Anexo 28 - Combustíveis de Veículos",
                  "Combustível:", "txtCombustivel", "Cód. Combustível", "Combustível", 3,
                  ColVeiculo::CodCombustivel),
            lista("frmAnexo28Categoria", "Anexo 28 - Categorias de Veículos", "Categoria:",
                  "txtCategoria", "Cód. Categoria", "Categoria", 4, ColVeiculo::CodCategoria),
        };
    }();
    return l;
}

// Null means the column holds no code with a list, so the caller must test for it. The pointer
// leads into the static list, stays valid and is not to be deleted.
const ListaCodigo* ListaDaColuna(int coluna)
{
    for (const ListaCodigo& l : Listas())
        if (int(l.coluna) == coluna) return &l;
    return nullptr;
}

// Lists code and description in order of code: the whole table when the text is blank, otherwise
// the rows whose description matches. Table and column names cannot be bound as parameters, so
// they pass through Identificador, while the searched text is bound.
Consulta ConsultaCodigos(const Banco& banco, const ListaCodigo& lista, const QString& texto)
{
    const Descricao28::CodigoVeiculo& t = lista.tabela;
    QString sql =
        QStringLiteral("SELECT %1, %2 FROM %3")
            .arg(Identificador(t.chave), Identificador(t.descricao), Identificador(t.tabela));
    QVariantList p;
    const QString procurado = texto.trimmed();
    if (!procurado.isEmpty()) {
        // ESCAPE makes the backslash the escape character, and the pattern PadraoContem builds has
        // to use the same one for a typed % or _ to match itself.
        sql += QStringLiteral(" WHERE %1 LIKE ? ESCAPE '\\'").arg(Identificador(t.descricao));
        p << PadraoContem(procurado);
    }
    return banco.consulta(sql + QStringLiteral(" ORDER BY ") + Identificador(t.chave), p);
}

} // namespace Anexo28
