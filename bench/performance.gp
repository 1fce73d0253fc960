# bench/run-all's chart: each row's figure (the median of its runs, the bar; the lowest and
# highest run, the whiskers) beside its goal (the black line). Green: the goal is met; red: it is
# not; grey: the row has no goal. Called as gnuplot -e "data='FILE'; out='PNG'" bench/performance.gp
set terminal pngcairo size 1400,700 font "DejaVu Sans,10"
set output out
set title "Every row's figure (median of its runs; whiskers: lowest and highest run) beside its goal"
set logscale y
set ylabel "ratio to the row's baseline (log scale)"
set xtics rotate by -50 left noenhanced
set grid ytics
set key top left opaque
set errorbars 4
set style fill solid 0.7 border -1
set boxwidth 0.6
set xrange [-1:*]
set rmargin 8
set bmargin 9
colour(met) = met == 1 ? 0x2e8b57 : (met == 0 ? 0xcd3333 : 0x999999)
plot data using 1:3:(colour($7)):xtic(2) with boxes lc rgb variable notitle, \
     data using 1:3:4:5 with yerrorbars lc rgb "#333333" lw 1.5 pt -1 title "lowest to highest run", \
     data using 1:6:(0.35) with xerrorbars lc rgb "black" lw 3 pt -1 title "goal"
