/*
 * Assembles the common parts of the generic annex imports, from a window's settings to the row
 * written. BaseGenerica fills an ImportadorAnexo with tag, notices and tables; an annex then adds
 * callbacks that lay out, check and store a line, as PorLinha does in full. Field texts pass
 * through the rule readers, which throw ValorRecusado on text they cannot take. Lookups and
 * updates go through the current ChavesDaExecucao, and inserts report their row to it, so a later
 * search by key finds what the same run has just written.
 */
#include "ImportaGenericoComum.h"

#include "descriptions/Descricoes.h"
#include "platform/Percentual.h"
#include "platform/Valores.h"
#include "shell/Auxiliares.h"
#include "shell/Conversoes.h"
#include "shell/Sessao.h"

// A described table's period column; a table no description holds keeps the program's.
QString PeriodoDe(const QString& tabela)
{
    const QString p = PeriodoDaTabela(tabela);
    return p.isEmpty() ? QStringLiteral("BimReferencia") : p;
}

// Two is the least width, filled with zeros on the left: 5 gives "05" and 12 stays "12".
QString NumeroAnexo(int anexo)
{
    return QStringLiteral("%1").arg(anexo, 2, 10, QLatin1Char('0'));
}

ImportadorAnexo BaseGenerica(int anexo, const QVector<QString>& apagadas)
{
    const QString nn = NumeroAnexo(anexo);
    ImportadorAnexo i;
    i.titulo = QStringLiteral("Importação de dados Anexo ") + nn;
    i.tituloDialogo = QStringLiteral("Localizar arquivo de dados de Despesa por Função");
    i.tagInicio = 2;
    i.tagFim = 11;
    // The tag callback outlives this call, so it holds its own copy of `nn`. Columns 2 to 11 are
    // ten characters: "A05_" takes four and leaves six for the period key.
    i.tag = [nn](const QString& chavePeriodo) {
        return QStringLiteral("A") + nn + u'_' + chavePeriodo;
    };
    i.mensagemConteudo =
        anexo < 10
            ? QStringLiteral("O Arquivo selecionado não contém dados do Anexo 0") +
                  QString::number(anexo) + QStringLiteral(". ")
            : QStringLiteral("O Arquivo selecionado não contém dados do Anexo ") +
                  QString::number(anexo) +
                  QStringLiteral(". Verifique se os dados da primeira linha estão corretos.");
    i.mensagemSemDados =
        QStringLiteral("O Arquivo selecionado não contém dados do Anexo") + nn + u'.';
    i.mensagemSemFinal =
        QStringLiteral("O Arquivo selecionado contém dados inválidos para o Anexo ") + nn +
        QStringLiteral(". O arquivo está incompleto ou finalizado incorretamente.");
    i.colunaSubstituir = 18;
    i.naoSubstituirEncerra = true;
    // Each table is paired with its own period column, since descriptions may name it differently.
    for (const QString& t : apagadas)
        i.apagadas.append({t, PeriodoDe(t)});
    // value(0) yields a default entry when `apagadas` is empty, where at(0) would be out of range.
    // The order of `apagadas` therefore matters: its first table is the one searched for stored
    // data.
    i.movimento = i.apagadas.value(0);
    i.prefixoLog = QStringLiteral("DF");
    i.aceitaD012 = true;
    i.verificaAposBOM = true;
    i.verificaQualquerNome = true;
    i.falhaNomeiaCampo = true;
    return i;
}

// The false turns off `apara`, so the text keeps its full width, and a line too short for the
// field is filled with blanks.
CampoLayout Bruto(const QString& nome, int inicio, int tamanho)
{
    return {nome, inicio, tamanho, false};
}

CampoLayout Valor(const QString& nome, int inicio, int tamanho)
{
    CampoLayout c = Bruto(nome, inicio, tamanho);
    c.forma = FormaCampo::Valor;
    return c;
}

// The step of 14 matches the default width of Valor, and the two must change together. Three names
// from column 12 start at 12, 26 and 40.
Layout Valores(int inicio, const QStringList& nomes)
{
    Layout l;
    for (const QString& n : nomes) {
        l.append(Valor(n, inicio));
        inicio += 14;
    }
    return l;
}

// A name the line does not have reads as a null text and so counts as blank too.
bool EmBranco(const CamposLinha& campos, const QString& nome)
{
    return campos.value(nome).trimmed().isEmpty();
}

int Aceita(const CamposLinha&, QChar, int, LogImportacao&)
{
    return 0;
}

bool TextoNumerico(const QString& texto)
{
    // A sign, digits, a point or comma, digits, with at least one digit: asked
    // of every amount of every line, so read here rather than by a pattern.
    const QStringView t = QStringView(texto).trimmed();
    qsizetype i = 0;
    // Moves `i` past a run of digits and returns how many there were, so both sides of the
    // separator add to one count.
    const auto digitos = [&] {
        const qsizetype de = i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
            ++i;
        return i - de;
    };
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
    qsizetype lidos = digitos();
    if (i < t.size() && (t[i] == u'.' || t[i] == u',')) {
        ++i;
        lidos += digitos();
    }
    // Text left over refuses the whole: "1.234,56" stops at the comma, after its one separator.
    // "-,5" and "12." pass, while "+" has no digit and fails.
    return lidos > 0 && i == t.size();
}

// Unlike ValorImportado, which turns a blank into zero, this refuses it. "00000000012345" gives
// 123,45.
Moeda ValorRegra(const QString& campo)
{
    return ValorDoLayout(campo);
}

void AcrescentaAosTotais(TotaisNoLimite& totais, const CamposLinha& linha,
                         const QStringList& campos, const QList<Moeda>& valores)
{
    // A negative result means every total took its amount; otherwise it is the position of the one
    // refused, so `campos` must run parallel to `valores`.
    const int coluna = totais.acrescenta(valores);
    if (coluna < 0) return;
    const QString& campo = campos.at(coluna);
    throw ValorRecusado(QStringLiteral("Valor Inválido."), linha.value(campo), campo);
}

// Leading zeros are accepted ("007" gives 7); a blank or a number beyond 64 bits is not. The
// exception carries the text untrimmed, as the line holds it, because campoComValor matches a
// field by its exact text.
qint64 NumeroRegra(const QString& campo)
{
    bool ok = false;
    const qint64 n = campo.trimmed().toLongLong(&ok);
    if (!ok) throw ValorRecusado(QStringLiteral("Número inválido: '") + campo + u'\'', campo);
    return n;
}

// Three outcomes: a null value for a blank, the database form for a real date, the trimmed text
// for the rest. "31/02/2024" has the usual form but names no day, so it returns as text without
// reaching LeData.
QVariant DataArquivo(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    // The files' usual form is read at once, as LeData reads it: a day that does
    // not exist is kept as written.
    if (const std::optional<QDate> d = DataUsual(t))
        return d->isValid() ? QVariant(TextoDataBanco(*d)) : QVariant(t);
    if (const std::optional<QDate> d = LeData(t)) return TextoDataBanco(*d);
    // Kept as the file has it: dropped, it would leave the row without a date and
    // the checks with nothing to report.
    return t;
}

QString TextoMensagem(const Banco& banco, int codigo)
{
    return u' ' + QString::number(codigo) + QStringLiteral(" - ") + RetornaMensagem(banco, codigo);
}

// The first refused amount throws, so the caller never gets a partial list.
Colunas ValoresRegra(const CamposLinha& campos, const QStringList& nomes)
{
    Colunas c;
    for (const QString& n : nomes)
        c.append({n, QVariant::fromValue(ValorRegra(campos.value(n)))});
    return c;
}

namespace {

// Only column names enter the SQL text, each through Identificador; the values travel apart as
// parameters.
QString Lista(const Colunas& colunas, const QString& depois, const QString& entre)
{
    QStringList partes;
    for (const ColunaValor& c : colunas)
        partes << Identificador(c.coluna) + depois;
    return partes.join(entre);
}

} // namespace

void InsereDoPeriodo(ChavesDaExecucao& execucao, const QString& tabela, const Colunas& colunas)
{
    InsereDoPeriodo(execucao.banco(), execucao.periodo(), tabela, colunas);
}

void InsereDoPeriodo(const Banco& banco, const Bimestre& periodo, const QString& tabela,
                     const Colunas& colunas)
{
    // The period goes in front here, so `colunas` must not bring it. Names, placeholders and
    // values all come from `todas` and stay in step: two columns given make three names and "?, ?,
    // ?".
    const Colunas todas = Colunas{{PeriodoDe(tabela), periodo.chave()}} + colunas;
    banco.executa(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(Identificador(tabela), Lista(todas, QString(), QStringLiteral(", ")),
                 QStringList(todas.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
        ValoresDe(todas));
    // Should the run search this table by key, the row is among those it finds.
    if (ChavesDaExecucao* chaves = ChavesDaExecucao::Vigente())
        chaves->acrescentada(tabela, banco.ultimoId(), todas);
}

// Naming the period column confines the search to the run's period; LinhaDeQualquerPeriodo names
// none.
std::optional<qint64> LinhaPorChave(const QString& tabela, const Colunas& chaves)
{
    return ChavesDaExecucao::DaExecucao().acha(tabela, PeriodoDe(tabela), chaves);
}

std::optional<qint64> LinhaDeQualquerPeriodo(const QString& tabela, const Colunas& chaves,
                                             bool aparada)
{
    return ChavesDaExecucao::DaExecucao().acha(tabela, QString(), chaves,
                                               aparada ? ChavesDaExecucao::Comparacao::Aparada
                                                       : ChavesDaExecucao::Comparacao::ComoColuna);
}

void AtualizaLinha(const QString& tabela, qint64 id, const Colunas& valores)
{
    ChavesDaExecucao::DaExecucao().atualiza(tabela, id, valores);
}

QVector<std::optional<Moeda>> ValoresDaLinha(const CamposLinha& campos, const TabelaMovimento& t,
                                             const QStringList& nomes)
{
    QVector<std::optional<Moeda>> v(t.colunas.size());
    for (const QString& n : nomes) {
        // Read before the column is sought, so a bad amount stops the run even when the table has
        // no column of that name.
        const Moeda m = ValorRegra(campos.value(n));
        if (const qsizetype i = t.colunas.indexOf(n); i >= 0) v[i] = m;
    }
    return v;
}

// Annexes 10 and 11: one row of the period per line number, its amounts from the line.
// The percentages are read as amounts and kept as the annex windows keep them,
// as the number of percent.
ImportadorAnexo PorLinha(int anexo, const TabelaAnexo& descricao, int inicioCampo, int tamanhoCampo,
                         const QStringList& valores)
{
    const TabelaMovimento t = TabelaMovimento::De(descricao, 0, 0);
    ImportadorAnexo i = BaseGenerica(anexo, {descricao.nome});
    // Both callbacks run after this function has returned, hence the captures by copy.
    i.layout = [=](QChar) {
        return Layout{Bruto(QStringLiteral("Campo"), inicioCampo, tamanhoCampo)} +
               Valores(12, valores);
    };
    i.critica = Aceita;
    i.grava = [=](const CamposLinha& c, QChar, ContextoLinha& contexto) {
        LinhaImportada l;
        l.valores = ValoresDaLinha(c, t, valores);
        // Read after the amounts: a line wrong in both is refused for its amount.
        l.campo = NumeroRegra(c.value(QStringLiteral("Campo")));
        GravaLinhaImportada(*contexto.execucao, t, l);
    };
    return i;
}
