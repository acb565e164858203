Slimme Uil
 30 
 3 
Slimme Uil
 20 
 2 
Slimme Uil
 15 
 1 
Slimme Uil
 10 
 2 
Slimme Uil
 5 
 1 
