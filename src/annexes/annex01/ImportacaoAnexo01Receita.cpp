#include "ImportacaoAnexo01Receita.h"

#include "IdsAnteriores.h"
#include "Receita.h"

#include <QHash>
#include <QSet>
#include <memory>
#include <optional>

#include "annexes/annex01/descricao/DescricaoAnexo01.h"
#include "annexes/frames/ImportaGenericoComum.h"
#include "shell/Auxiliares.h"
#include "shell/Conversoes.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"
#include "store/Pesquisas.h"

namespace {

const QString Amounts[] = {
    QStringLiteral("ValorPrevistoInicial"), QStringLiteral("ValorPrevistoAtualizado"),
    QStringLiteral("ValorRealizadoBimestre"), QStringLiteral("ValorRealizadoExercicioArquivo")};

Layout LayoutDe(QChar tipo)
{
    if (tipo == u'1')
        return {{QStringLiteral("TipoFonte"), 2, 1, false},
                {QStringLiteral("CodigoFonte"), 3, 10},
                {QStringLiteral("DescricaoFonte"), 13, 350, false}};
    return {{QStringLiteral("CodigoReceita"), 3, 10, false},
            {Amounts[0], 13, 14, false, false, false, FormaCampo::Valor},
            {Amounts[1], 27, 14, false, false, false, FormaCampo::Valor},
            {Amounts[2], 41, 14, false, false, false, FormaCampo::Valor},
            {Amounts[3], 55, 14, false, false, false, FormaCampo::Valor},
            {QStringLiteral("TipoFonte"), 69, 1, false},
            {QStringLiteral("CodigoFonte"), 70, 10}};
}

bool Municipal(const Banco& banco, const QString& codigoOrgao)
{
    return RetornaEsfera(banco, codigoOrgao) == u"M";
}

QString CodigoFonte(const CamposLinha& c)
{
    return CompletaZerosEsquerda(c.value(QStringLiteral("CodigoFonte")), 10);
}

// A revenue row's key as the statements match it: the code as TRIM leaves it
// (compared exactly), the source as its NOCASE column compares it.
QString ChaveReceita(const QString& codigo, const QString& fonte)
{
    return codigo + u'\x1f' + SemCaixa(fonte);
}

// What one run keeps between its lines, each read once at its first need: the
// open period's revenue keys and sources change only through this run's
// lines, which add to them; the earlier periods' rows not at all. A long file
// then costs the same per line as a short one.
struct Memoria
{
    std::optional<bool> municipal;
    std::optional<QSet<QString>>
        fontes; // the codes of the period's sources, as NOCASE compares them
    std::optional<QSet<QString>> receitas; // the keys of the period's revenue rows
    // The realised amounts of the earlier periods by key, summed.
    std::optional<QHash<QString, Moeda>> anteriores;
    // The catalogue's revenue codes, as its NOCASE key compares them; the run
    // writes no code.
    std::optional<QSet<QString>> codigos;
    // The period's totals of every amount column, as the window's line check adds
    // them: read at the first revenue line and kept up with the lines written.
    std::optional<TotaisNoLimite> totais;
    // The session's database and open period ("201603"), taken once for the run,
    // and the notice of a source the file brings twice.
    Banco banco;
    Bimestre periodo;
    QString codigoOrgao;
    std::function<void(const QString&)> avisa;

    void reinicia()
    {
        Memoria nova;
        nova.banco = std::move(banco);
        nova.periodo = periodo;
        nova.codigoOrgao = std::move(codigoOrgao);
        nova.avisa = std::move(avisa);
        *this = std::move(nova);
    }
};

bool Municipal(Memoria& m)
{
    if (!m.municipal) m.municipal = Municipal(m.banco, m.codigoOrgao);
    return *m.municipal;
}

QString Registro(Memoria& m)
{
    return Municipal(m) ? QStringLiteral("FontesGovernoMunicipal")
                        : QStringLiteral("FontesGovernoEstadual");
}

// The codes of the sources linked to the open period.
QSet<QString>& FontesDoPeriodo(Memoria& m)
{
    if (!m.fontes) {
        m.fontes.emplace();
        for (Consulta c =
                 m.banco.consulta(QStringLiteral("SELECT r.codigo FROM Fontes f JOIN %1 r ON "
                                                 "f.%1_id%1 = r.id%1 WHERE f.BimReferencia = ? "
                                                 "AND r.codigo IS NOT NULL")
                                      .arg(Registro(m)),
                                  {m.periodo.chave()});
             !c.eof(); c.proximo())
            m.fontes->insert(SemCaixa(c.texto(0)));
    }
    return *m.fontes;
}

// Whether a source of that code is linked to the open period.
bool FonteDoPeriodo(Memoria& m, const QString& codigo)
{
    return FontesDoPeriodo(m).contains(SemCaixa(codigo));
}

QSet<QString>& ReceitasDoPeriodo(Memoria& m)
{
    if (!m.receitas) {
        m.receitas.emplace();
        for (Consulta c = m.banco.consulta(
                 ComTabelasAnexo01(QStringLiteral(
                     "SELECT TRIM({codigoReceita}), {fonteReceita} FROM {receita} WHERE "
                     "{periodo} = ? AND {codigoReceita} IS NOT NULL AND {fonteReceita} "
                     "IS NOT NULL")),
                 {m.periodo.chave()});
             !c.eof(); c.proximo())
            m.receitas->insert(ChaveReceita(c.texto(0), c.texto(1)));
    }
    return *m.receitas;
}

const QHash<QString, Moeda>& Anteriores(Memoria& m)
{
    if (m.anteriores) return *m.anteriores;
    const Banco& b = m.banco;
    const QVariantList periodo = {m.periodo.chave()};
    // The year's rows are many: summed here as they are read, none kept and none
    // sorted. SUM adds whole numbers exactly as this does; a key or amount stored
    // otherwise, or a sum past the whole numbers, is left to SUM itself.
    QHash<QString, Moeda> somas;
    bool exatas = true;
    b.percorre(ComTabelasAnexo01(QStringLiteral(
                   "SELECT TRIM({codigoReceita}), {fonteReceita}, {realizadoBimestre} FROM "
                   "{receita} WHERE +{periodo} < ? AND {codigoReceita} IS NOT NULL AND "
                   "{fonteReceita} IS NOT NULL")),
               periodo, [&](const Consulta& c) {
                   using T = Consulta::Tipo;
                   if (!exatas) return;
                   const T valor = c.tipo(2);
                   if (c.tipo(0) != T::Texto || c.tipo(1) != T::Texto ||
                       (valor != T::Inteiro && valor != T::Nulo)) {
                       exatas = false;
                       return;
                   }
                   Moeda& soma = somas[ChaveReceita(c.texto(0), c.texto(1))];
                   qint64 total = 0;
                   if (valor == T::Inteiro) {
                       if (__builtin_add_overflow(soma.bruto(), c.inteiro(2), &total))
                           exatas = false;
                       else
                           soma = Moeda::deBruto(total);
                   }
               });
    if (!exatas) {
        somas.clear();
        b.percorre(ComTabelasAnexo01(QStringLiteral(
                       "SELECT TRIM({codigoReceita}), {fonteReceita}, SUM({realizadoBimestre}) "
                       "AS s FROM {receita} WHERE {periodo} < ? AND {codigoReceita} IS NOT "
                       "NULL AND {fonteReceita} IS NOT NULL GROUP BY 1, 2")),
                   periodo, [&somas](const Consulta& c) {
                       somas.insert(ChaveReceita(c.texto(0), c.texto(1)),
                                    c.moeda(QStringLiteral("s")));
                   });
    }
    return m.anteriores.emplace(std::move(somas));
}

// Whether the catalogue has the revenue code, as `codigo = ?` finds it.
bool CodigoDoCatalogo(Memoria& m, const QString& codigo)
{
    if (!m.codigos) {
        m.codigos.emplace();
        // A code stored other than as a text equals no text.
        m.banco.percorre(
            QStringLiteral("SELECT codigo FROM tabReceitaCodigoNovo WHERE typeof(codigo) = 'text'"),
            {}, [&m](const Consulta& c) { m.codigos->insert(SemCaixa(c.texto(0))); });
    }
    return !codigo.isNull() && m.codigos->contains(SemCaixa(codigo));
}

int Critica(Memoria& m, const CamposLinha& c, QChar tipo, int numeroLinha, LogImportacao& log)
{
    int codigo = 0;
    const QString rotulo = QStringLiteral("RECEITA - Num. Linha : ") + QString::number(numeroLinha);
    const auto falta = [&](int n, const QString& resto = {}) {
        codigo = n;
        log.grava(rotulo,
                  QString::number(n) + QStringLiteral(" - ") + RetornaMensagem(m.banco, n) + resto);
    };
    const QString fonte = CodigoFonte(c);
    const auto partes = [&] {
        if (!Municipal(m) || c.value(QStringLiteral("TipoFonte")) != u"1") return;
        if (PesquisasBanco::RetornaIdIdentificadorUso(m.banco, fonte.left(1)).isEmpty()) falta(963);
        if (PesquisasBanco::RetornaIdGrupoDestinacao(m.banco, fonte.mid(1, 1)).isEmpty())
            falta(964);
        if (PesquisasBanco::RetornaIdEspecificacaoFonte(m.banco, fonte.mid(2, 3)).isEmpty())
            falta(965);
    };
    if (tipo == u'1') {
        if (c.value(QStringLiteral("CodigoFonte")).isEmpty()) falta(110);
        if (c.value(QStringLiteral("TipoFonte")) == u"0" &&
            c.value(QStringLiteral("DescricaoFonte")).trimmed().isEmpty()) {
            codigo = -1;
            log.grava(rotulo, QStringLiteral("Descrição não informada."));
        }
        partes();
        return codigo;
    }
    if (tipo != u'2') return 0;
    partes();
    const QString receita = c.value(QStringLiteral("CodigoReceita")).trimmed();
    if (receita.isEmpty()) falta(100);
    if (!CodigoDoCatalogo(m, receita))
        falta(966,
              QStringLiteral(" Codigo da Receita: ") + c.value(QStringLiteral("CodigoReceita")));
    if (ReceitasDoPeriodo(m).contains(ChaveReceita(receita, fonte))) falta(105);
    if (!FonteDoPeriodo(m, fonte)) falta(210);
    for (const QString& v : Amounts)
        if (c.value(v).contains(u'-')) {
            falta(973);
            break;
        }
    const int faltas[] = {106, 107, 108};
    for (int i = 0; i < 3; ++i) {
        const QString v = c.value(Amounts[i + 1]).trimmed();
        if (v.isEmpty() || v == u"0") falta(faltas[i]);
    }
    // The year so far in the file is checked against the bimester, never stored:
    // the row keeps the sum of the bimesters.
    const QString bim = c.value(Amounts[2]), exe = c.value(Amounts[3]);
    if (!bim.trimmed().isEmpty() && !exe.trimmed().isEmpty() &&
        qAbs(ValorDoLayout(bim).bruto()) > qAbs(ValorDoLayout(exe).bruto()))
        falta(109);
    return codigo;
}

void GravaFonte(Memoria& m, const CamposLinha& c, const IdsAnteriores& anteriores)
{
    const Banco& b = m.banco;
    const QString fonte = CodigoFonte(c);
    const QString descricao = c.value(QStringLiteral("DescricaoFonte"));
    const QString tipo = c.value(QStringLiteral("TipoFonte"));
    const QString registro = Registro(m);
    if (Municipal(m)) {
        const bool padrao = tipo != u"0";
        const QVariantList valores = {padrao ? fonte.left(1) : QString(),
                                      padrao ? fonte.mid(1, 1) : QString(),
                                      padrao ? fonte.mid(2, 3) : QString(),
                                      padrao ? fonte.mid(5, 5) : QString(),
                                      fonte,
                                      padrao ? QString() : descricao.trimmed()};
        const QString id = PesquisasBanco::RetornaIdFonteGovernoMunicipal(b, fonte);
        if (!id.isEmpty())
            b.executa(
                QStringLiteral(
                    "UPDATE FontesGovernoMunicipal SET NumeroDocumentoIdentificacao = ?, "
                    "FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos = ?, "
                    "FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos = ?, "
                    "FontesGovMun_DetalhamentoDestinacoesRecurso = ?, codigo = ?, descricao = ? "
                    "WHERE idFontesGovernoMunicipal = ?"),
                valores + QVariantList{id});
        else
            b.executa(
                QStringLiteral("INSERT INTO FontesGovernoMunicipal (NumeroDocumentoIdentificacao, "
                               "FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos, "
                               "FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos, "
                               "FontesGovMun_DetalhamentoDestinacoesRecurso, codigo, descricao) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                valores);
    } else if (PesquisasBanco::RetornaIdFonteGovernoEstadual(b, fonte).isEmpty()) {
        b.executa(
            QStringLiteral("INSERT INTO FontesGovernoEstadual (codigo, descricao) VALUES (?, ?)"),
            {fonte, tipo == u"1" ? QString() : descricao});
    }
    if (FonteDoPeriodo(m, fonte)) {
        m.avisa(
            QStringLiteral("Fonte de recursos ") + fonte +
            QStringLiteral(
                " duplicada no arquivo de importação. Favor rever dados e refazer a importação."));
        return;
    }
    const QString id = Municipal(m) ? PesquisasBanco::RetornaIdFonteGovernoMunicipal(b, fonte)
                                    : PesquisasBanco::RetornaIdFonteGovernoEstadual(b, fonte);
    if (const qint64 antigo =
            anteriores.livre(b, QStringLiteral("Fontes"), QStringLiteral("idFontes"), id))
        b.executa(
            QStringLiteral("INSERT INTO Fontes (idFontes, BimReferencia, %1_id%1) VALUES (?, ?, ?)")
                .arg(registro),
            {antigo, m.periodo.chave(), id});
    else
        b.executa(QStringLiteral("INSERT INTO Fontes (BimReferencia, %1_id%1) VALUES (?, ?)")
                      .arg(registro),
                  {m.periodo.chave(), id});
    // The register row's code, as the period's sources are matched.
    if (!id.isEmpty()) FontesDoPeriodo(m).insert(SemCaixa(fonte));
}

void GravaReceita(Memoria& m, const CamposLinha& c)
{
    const Banco& b = m.banco;
    const QString bim = m.periodo.chave();
    const QString receita = c.value(QStringLiteral("CodigoReceita")).trimmed();
    const QString fonte = CodigoFonte(c);
    const QString chave = ChaveReceita(receita, fonte);
    const Moeda inicial = CentavosImportados(c.value(Amounts[0]));
    const Moeda atualizado = CentavosImportados(c.value(Amounts[1]));
    const Moeda realizado = CentavosImportados(c.value(Amounts[2]));
    // The period's row of the key, which the line check refuses a line for:
    // only a row stored by some other way gets here, and it is looked for as always.
    QVariant existente;
    Moeda jaNoAno;
    if (!m.totais) m.totais.emplace(Receita::LimitesDoPeriodo(b, m.periodo));
    if (ReceitasDoPeriodo(m).contains(chave)) {
        const Consulta guardada = b.consulta(
            ComTabelasAnexo01(QStringLiteral(
                "SELECT rowid, {previstoInicial}, {previstoAtualizado}, {realizadoBimestre}, "
                "{realizadoExercicio} FROM {receita} WHERE {periodo} = ? AND "
                "TRIM({codigoReceita}) = ? AND {fonteReceita} = ? LIMIT 1")),
            {bim, receita, fonte});
        if (!guardada.eof()) {
            existente = guardada.valor(0);
            // The row rewritten leaves the totals; the line's amounts take its place.
            QList<Moeda> antigos;
            for (int k = 1; k <= 4; ++k)
                antigos << Moeda::deBruto(guardada.valor(k).toLongLong());
            m.totais->retira(antigos);
        }
        Consulta doPeriodo = b.consulta(
            ComTabelasAnexo01(QStringLiteral("SELECT SUM({realizadoBimestre}) AS s FROM "
                                             "{receita} WHERE TRIM({codigoReceita}) = ? "
                                             "AND {fonteReceita} = ? AND {periodo} = ? AND "
                                             "rowid IS NOT ?")),
            {receita, fonte, bim, existente});
        jaNoAno = doPeriodo.moeda(QStringLiteral("s"));
    }
    // The year so far: the earlier periods' realised amounts and this line's.
    // An amount that the year's or the period's totals cannot take stops the run,
    // named, as the window refuses it.
    Moeda exercicio;
    if (!SomaNoLimite([&] { exercicio = Anteriores(m).value(chave) + jaNoAno + realizado; }))
        throw ValorRecusado(QStringLiteral("Valor Inválido."), c.value(Amounts[2]), Amounts[2]);
    ValoresReceita linha;
    linha.inicial = inicial;
    linha.atualizada = atualizado;
    linha.noBimestre = realizado;
    linha.ateBimestre = exercicio;
    AcrescentaAosTotais(*m.totais, c, {Amounts[0], Amounts[1], Amounts[2], Amounts[2]},
                        Receita::ParcelasDosTotais(linha));
    if (existente.isValid()) {
        b.executa(ComTabelasAnexo01(QStringLiteral(
                      "UPDATE {receita} SET {previstoInicial} = ?, {previstoAtualizado} = ?, "
                      "{realizadoBimestre} = ?, {realizadoExercicio} = ? WHERE rowid = ?")),
                  {QVariant::fromValue(inicial), QVariant::fromValue(atualizado),
                   QVariant::fromValue(realizado), QVariant::fromValue(exercicio), existente});
    } else {
        // The rows of a long file go to the table many to a statement, under the
        // rowids the table would give them one by one.
        const TabelaAnexo& t = Descricao01::Receita();
        static const QStringList colunas = {t.periodo,   t.chaves.at(0), t.chaves.at(1),
                                            t.coluna(0), t.coluna(1),    t.coluna(2),
                                            t.coluna(3)};
        b.insereAgrupado(t.nome, QStringLiteral("rowid"), colunas,
                         {bim, receita, fonte, QVariant::fromValue(inicial),
                          QVariant::fromValue(atualizado), QVariant::fromValue(realizado),
                          QVariant::fromValue(exercicio)});
    }
    ReceitasDoPeriodo(m).insert(chave);
}

} // namespace

ImportadorAnexo ImportadorAnexo01ReceitaDaSessao(const Sessao& sessao,
                                                 const std::function<void(const QString&)>& avisa)
{
    ImportadorAnexo i;
    i.titulo = QStringLiteral("Importação de dados Anexo 01 - Receita");
    i.tituloDialogo = QStringLiteral("Localizar arquivo de dados de Receita");
    i.tagInicio = 2;
    i.tagFim = 4;
    i.tag = [](const QString&) { return QStringLiteral("A1R"); };
    i.mensagemConteudo = QStringLiteral("O Arquivo selecionado não contém dados de receita.");
    i.colunaSubstituir = 18;
    i.movimento = {Descricao01::Receita().nome, Descricao01::Receita().periodo};
    i.apagadas = {i.movimento, {QStringLiteral("Fontes"), QStringLiteral("BimReferencia")}};
    // A source the file brings again keeps the id the replace took from it.
    auto anteriores = std::make_shared<IdsAnteriores>();
    auto memoria = std::make_shared<Memoria>();
    memoria->banco = sessao.banco;
    memoria->periodo = sessao.periodo;
    memoria->codigoOrgao = sessao.codigoOrgao;
    memoria->avisa = avisa;
    i.apagadasAgora = [anteriores, memoria, apagadas = i.apagadas] {
        const QString registro = Municipal(memoria->banco, memoria->codigoOrgao)
                                     ? QStringLiteral("FontesGovernoMunicipal")
                                     : QStringLiteral("FontesGovernoEstadual");
        anteriores->le(memoria->banco,
                       QStringLiteral("SELECT %1_id%1, idFontes FROM Fontes WHERE BimReferencia = "
                                      "? AND %1_id%1 IS NOT NULL")
                           .arg(registro),
                       {memoria->periodo.chave()});
        return apagadas;
    };
    i.copiadasBancoAnterior = {{Descricao01::Receita().nome, Descricao01::Receita().periodo}};
    i.prefixoLog = QStringLiteral("RE");
    // A line that cannot be read stops the run, named in the box and the log, and
    // the run is taken back whole.
    i.falhaNomeiaCampo = true;
    i.aoIniciar = [memoria] { memoria->reinicia(); };
    i.layout = LayoutDe;
    i.critica = [memoria](const CamposLinha& c, QChar tipo, int numeroLinha, LogImportacao& log) {
        return Critica(*memoria, c, tipo, numeroLinha, log);
    };
    i.grava = [anteriores, memoria](const CamposLinha& c, QChar tipo, ContextoLinha&) {
        if (tipo == u'1')
            GravaFonte(*memoria, c, *anteriores);
        else
            GravaReceita(*memoria, c);
    };
    return i;
}
